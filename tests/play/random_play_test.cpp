// Random play of every built-in game, checked after every action by the random-play checker;
// pellmara-random-play runs the same checker over many more deals.

#include "tools/random_play/random_play.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/catalogue.h"
#include "engine/deal.h"
#include "tests/play/play_fixture.h"

namespace play {
namespace {

constexpr int kDealsPerGame = 24;
constexpr int kActions = 150;
constexpr std::uint64_t kSeed = 20261213;

class RandomPlayTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomPlayTest, EveryActionKeepsThePilesWholeAndUndoAndRedoExact) {
    const int game = GetParam();
    engine::CreateCatalogue();
    std::mt19937_64 numbers(kSeed + static_cast<std::uint64_t>(game));
    for (int deal = 0; deal < kDealsPerGame; ++deal) {
        // Classic deals and the others alike.
        const std::int32_t highest = deal % 2 == 0 ? engine::kClassicDealLimit : 2147483647;
        const std::int32_t number = std::uniform_int_distribution<std::int32_t>(1, highest)(numbers);
        const random_play::DealResult result =
            random_play::PlayDeal(game, number, kActions, random_play::DealSeed(kSeed, game, number));
        ASSERT_FALSE(result.failure) << result.failure->Report();
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInGames, RandomPlayTest, ::testing::Range(1, engine::BuiltInGameCount + 1),
                         [](const ::testing::TestParamInfo<int>& game) { return "game" + std::to_string(game.param); });

}  // namespace
}  // namespace play
