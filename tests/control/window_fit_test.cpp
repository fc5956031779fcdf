// Cards that fit the game window: the automatic card size, the table laid out again after a
// resize, and card sets rendered at any size into the per-user cache.

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "card_art/card_set_render.h"
#include "tests/control/control_fixture.h"

namespace control_test {
namespace {

using control::CardPixels;

// Game indices handed to setUp and openIn, and values for the player's CardDeckSize setting; only
// kAutomatic makes the resize test also demand smaller cards after the window shrinks.
constexpr int kDoubleFreeCell = 7;
constexpr int kFourColours = 12;
constexpr int kAutomatic = 0;
constexpr int kLarge = 3;

// Links the shipped decks into the test's program folder and sends every card set rendering
// through a counter, so each test can tell a fresh render from a size taken out of the cache.
class WindowFitTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The recipes are reached through this link; the "no recipe" failure case deletes it to
        // make rendering impossible.
        fs::create_symlink(program_folder::executableFolder() / "decks", programFolder() / "decks");
        control::cardSetRendering().Render = countedRendering();
    }
    // The program's own rendering, counted.
    std::function<bool(const std::string&, int, int, const std::string&)> countedRendering() {
        // The lambda keeps this fixture's address, so it must not outlive the fixture; TearDown
        // clears it for that reason.
        return [this](const std::string& recipe, int width, int height, const std::string& output) {
            ++renders;
            return card_art::RenderCardSetFile(recipe, width, height, output);
        };
    }
    void TearDown() override {
        // Emptying the rendering hook drops the counting lambda before the fixture is destroyed,
        // and leaves the next test without a renderer unless it installs one.
        control::cardSetRendering() = {};
        ControlTest::TearDown();
    }

    // The game set up as OpenGame sets it up, without a window.
    static void setUp(int game) {
        // The game index must be set before GameSetup reads it; a failed ASSERT here ends only
        // this helper, not the calling test.
        engine::gameState().GameIndex = game;
        ASSERT_TRUE(engine::GameSetup());
        control::startupState().GameFaceUpStep = engine::table().FaceUpStep;
    }

    void openIn(int game, int width, int height) {
        // The screen and the window frame are both set before openGame, so the game opens into
        // exactly width by height.
        screen = ports::FixedScreen(width, height, height);
        window->setFrame({0, 0, width, height});
        openGame(game);
    }

    static void resize(int width, int height) {
        window->setFrame({0, 0, width, height});
        // FitTableToWindow must report success; as in setUp, a failed ASSERT returns from this
        // static helper only.
        ASSERT_TRUE(control::FitTableToWindow(true));
    }

    // The size the engine currently lays out with, compared below against fitted and shipped
    // sizes.
    static CardPixels cards() { return {engine::table().CardWidth, engine::table().CardHeight}; }

    // Every card of a pile with an area lies inside the window, and where its pile puts it.
    static void expectEveryCardInPlaceInside(const std::string& what) {
        const engine::TableState& t = engine::table();
        // Piles are numbered from 1, and the loop stops at the first number IsPile rejects.
        for (int p = 1; engine::IsPile(p); ++p) {
            const engine::Pile& pile = engine::pile(p);
            // A pile with neither a spread nor any height has no area on the table, so its cards
            // are not placed and are not checked.
            if (pile.SpreadY == 0 && pile.Top == pile.Bottom) continue;  // no area, off the table
            EXPECT_GE(pile.Left, 0) << what << ", pile " << p;
            // Horizontally the pile's left edge and one card width are enough; vertically each
            // card is checked, since a fanned column reaches lowest with its last card.
            EXPECT_LE(pile.Left + t.CardWidth, window->innerWidth()) << what << ", pile " << p;
            for (int slot = 1; slot <= pile.CardCount; ++slot) {
                const int card = pile.Cards[static_cast<std::size_t>(slot)];
                const engine::Point place = engine::CardPlace(p, slot);
                // The card library's own record of the card's position must equal CardPlace, so a
                // resize has to move the cards themselves and not only the pile bounds.
                EXPECT_EQ(engine::Point(cardlib::GetCardX(card), cardlib::GetCardY(card)), place)
                    << what << ", pile " << p << " slot " << slot;
                EXPECT_LE(place.y + t.CardHeight, window->innerHeight()) << what << ", pile " << p << " slot " << slot;
            }
        }
    }

    fs::path cachedFile(CardPixels size) const {
        // The cache holds one file per size, named width x height; a 120 by 168 set would be
        // "120x168.dat".
        return root() / "cache" / "pellmara" / "dexlin" /
               (std::to_string(size.width) + "x" + std::to_string(size.height) + ".dat");
    }

    // Counts calls of the installed rendering; each test's fixture starts it at zero.
    int renders = 0;
};

TEST_F(WindowFitTest, AutomaticCardsAreTheLargestThatFitTheWindow) {
    setUp(kFreeCell);
    const CardPixels wide = control::FittingCardSize(2560, 1600);
    // At 2560 wide the cards must be at least a twelfth of the width: 2560 / 12 = 213.3, so at
    // least 214 pixels.
    EXPECT_GE(wide.width * 12, 2560);
    EXPECT_GT(control::FittingCardSize(3840, 2160).width, wide.width);
    // A window too small for fitting falls back to the shipped small cards, and a huge one stops
    // at kLargestFittedHeight.
    EXPECT_EQ(control::FittingCardSize(400, 300), control::ShippedCardSize(control::kSmallCards));
    EXPECT_EQ(control::FittingCardSize(16000, 16000).height, control::kLargestFittedHeight);

    // Ten columns of a taller deal take smaller cards than eight.
    const CardPixels eight = control::FittingCardSize(1366, 768);
    // Double FreeCell deals ten columns from two decks, so the same window gives it shorter cards
    // than the eight-column game.
    setUp(kDoubleFreeCell);
    EXPECT_LT(control::FittingCardSize(1366, 768).height, eight.height);
}

TEST_F(WindowFitTest, AResizeInTheMiddleOfAGameLaysEveryCardOutInsideTheWindow) {
    struct Case {
        int game;
        int setting;
        const char* what;
    };
    const Case cases[] = {
        {kFreeCell, kAutomatic, "FreeCell"},
        {kFourColours, kAutomatic, "Four Colours, thirteen cards to a column"},
        {kDoubleFreeCell, kAutomatic, "Double FreeCell, two decks"},
        {kFreeCell, kLarge, "FreeCell with large cards"},
    };
    // Each case opens large at 2560 x 1600, makes a move so the table is mid-game, then shrinks to
    // 800 x 600; the piles must hold the same cards afterwards.
    for (const Case& c : cases) {
        player().CardDeckSize = c.setting;
        openIn(c.game, 2560, 1600);
        makeMove();
        const auto before = piles();
        const CardPixels large = cards();
        resize(800, 600);
        EXPECT_EQ(piles(), before) << c.what;
        expectEveryCardInPlaceInside(c.what);
        // Only the automatic setting refits; a fixed size is checked for placement only.
        if (c.setting == kAutomatic) {
            EXPECT_LT(cards().height, large.height) << c.what;
            // After a refit the size loaded, the size the card library draws and the size the
            // table uses must all agree.
            EXPECT_EQ(control::startupState().LoadedCards, cards()) << c.what;
            EXPECT_EQ(cardlib::GetCardWidth(), cards().width) << c.what;
        }
        // Closing before the next case makes each case open its game fresh.
        control::CloseGameWindow();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowFitTest, TheWindowCannotBeMadeSmallerThanItsGameNeedsWithSmallCards) {
    for (const int game : {kFreeCell, kDoubleFreeCell}) {
        openIn(game, 1024, 768);
        // The smallest inner size the window allows for this game; resizing to it must still lay
        // out with the shipped small cards.
        const ports::WindowFrame least = window->minimumInnerSize();
        resize(least.width, least.height);
        EXPECT_EQ(cards(), control::ShippedCardSize(control::kSmallCards)) << game;
        expectEveryCardInPlaceInside("smallest window of game " + std::to_string(game));
        control::CloseGameWindow();
    }
}

TEST_F(WindowFitTest, ASizeIsRenderedOnceAndThenComesFromTheCache) {
    openIn(kFreeCell, 1000, 700);
    const CardPixels fitted = cards();
    // The first open renders the fitted size once and leaves a readable card set file in the
    // cache.
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(control::IsCardSetFile(cachedFile(fitted).string()));
    control::CloseGameWindow();
    // Reopening at the same size must find the cached file, so the render count stays at one.
    openIn(kFreeCell, 1000, 700);
    EXPECT_EQ(cards(), fitted);
    EXPECT_EQ(renders, 1);
}

TEST_F(WindowFitTest, ACachedFileThatIsDamagedOrStaleIsRenderedAgain) {
    openIn(kFreeCell, 1000, 700);
    const CardPixels fitted = cards();
    const fs::path cached = cachedFile(fitted);
    control::CloseGameWindow();
    // Each damage acts on the file left by the previous round's re-render; "older than its set"
    // sets the cached file's time to an hour before the program's own card set, which has to count
    // as stale.
    const auto damages = std::vector<std::pair<const char*, std::function<void()>>>{
        {"not a card set", [&] { std::ofstream(cached, std::ios::binary) << "damaged"; }},
        {"cut short", [&] { fs::resize_file(cached, fs::file_size(cached) / 2); }},
        {"a set of another size", [&] { fs::copy_file(programFolder() / "dexlin.dat", cached, fs::copy_options::overwrite_existing); }},
        {"older than its set", [&] { fs::last_write_time(cached, fs::last_write_time(programFolder() / "dexlin.dat") - std::chrono::hours(1)); }},
        {"gone", [&] { fs::remove(cached); }},
    };
    for (const auto& [what, damage] : damages) {
        damage();
        // Reset each round, so each damage must cause exactly one render of its own.
        renders = 0;
        openIn(kFreeCell, 1000, 700);
        EXPECT_EQ(renders, 1) << what;
        EXPECT_EQ(cards(), fitted) << what;
        EXPECT_TRUE(control::IsCardSetFile(cached.string())) << what;
        control::CloseGameWindow();
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Sizes come in steps of height, so that a window resized a little keeps its cards; the cache
// keeps the sizes used last and removes the others.
TEST_F(WindowFitTest, TheCacheKeepsOnlyTheSizesUsedLast) {
    std::vector<CardPixels> used;
    // Opens FreeCell at the given width and a fixed height of 1400, records the fitted size and
    // closes again.
    const auto use = [&](int width) {
        openIn(kFreeCell, width, 1400);
        // Fitted heights are multiples of kFittedHeightStep, which is what lets a slightly wider
        // window land on the same size.
        EXPECT_EQ(cards().height % control::kFittedHeightStep, 0) << width;
        used.push_back(cards());
        control::CloseGameWindow();
    };
    // Widths step by 150 until kCachedSizesPerSet sizes are recorded; the render check after it
    // expects each of them to have been a new size.
    for (int width = 1300; used.size() < control::kCachedSizesPerSet; width += 150) use(width);
    EXPECT_EQ(renders, static_cast<int>(used.size()));
    use(1302);  // a little wider than the first window: the same cards, from the cache
    EXPECT_EQ(used.back(), used.front());
    EXPECT_EQ(renders, static_cast<int>(control::kCachedSizesPerSet));
    // Opening at 1302 refreshed the first size, so the one used longest ago is the second; the
    // expected set lists the first, third, fourth and newest sizes.
    use(2000);  // a new size: the one used longest ago, the second, goes
    std::set<std::string> kept;
    // Reads the cache folder's actual file names to compare against the sizes expected to survive.
    for (const auto& entry : fs::directory_iterator(root() / "cache" / "pellmara" / "dexlin"))
        kept.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const CardPixels size : {used[0], used[2], used[3], used.back()})
        expected.insert(cachedFile(size).filename().string());
    EXPECT_EQ(kept, expected);
}

TEST_F(WindowFitTest, WhenASizeCannotBeRenderedTheNearestShippedSizeIsUsed) {
    // Three ways the fitted size cannot be produced: the renderer reports failure, no renderer is
    // installed, or the decks link with the recipes is removed.
    const auto failures = std::vector<std::pair<const char*, std::function<void()>>>{
        {"the renderer fails", [] { control::cardSetRendering().Render = [](auto&&...) { return false; }; }},
        {"no renderer", [] { control::cardSetRendering() = {}; }},
        {"the set has no recipe", [this] { fs::remove(programFolder() / "decks"); }},
    };
    for (const auto& [what, failure] : failures) {
        // Reinstalled every round, since the previous failure replaced or cleared the hook.
        control::cardSetRendering().Render = countedRendering();
        failure();
        openIn(kFreeCell, 1000, 700);  // cards larger than the large ones fit
        // The nearest shipped size to a fit larger than the large cards is the large cards.
        EXPECT_EQ(cards(), control::ShippedCardSize(control::kLargeCards)) << what;
        expectEveryCardInPlaceInside(what);
        control::CloseGameWindow();
    }
    const fs::path cache = root() / "cache" / "pellmara" / "dexlin";
    // No failure may leave anything in the cache; the folder may not exist at all.
    EXPECT_TRUE(!fs::exists(cache) || fs::is_empty(cache));
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace control_test
