// pellmara-random-play: the random-play checker over many deals of every built-in game.

#include <getopt.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/ports/game_window.h"
#include "tests/support/headless_engine.h"
#include "tools/random_play/random_play.h"

namespace {

constexpr const char* kUsage =
    "Usage: pellmara-random-play [--numbers N] [--actions A] [--seed S] [--game G] [--number NUMBER]\n"
    "Plays A random actions (default 200) in each of N deals (default 1000) of every built-in game,\n"
    "or of game G alone, checking after every action what must always hold. Half the game numbers\n"
    "come from 1 to 10,000,000, half from the whole range, all drawn from the seed (default 1);\n"
    "--number plays game number NUMBER alone. Every failure is printed with a pellmara-cli script\n"
    "that plays it again; the exit status is 1 when any deal failed.\n";

// The largest std::int32_t: the top of the --number range and of the wide half of the drawn game
// numbers.
constexpr std::int32_t kLargestGameNumber = 2147483647;

struct Options {
    int numbers = 1000;
    int actions = 200;
    std::uint64_t seed = 1;
    int game = 0;  // 0: every built-in game
    // When set, this one deal is played for each chosen game, and --numbers is not used.
    std::optional<std::int32_t> number;
};

[[noreturn]] void usageError(const std::string& problem) {
    std::fprintf(stderr, "pellmara-random-play: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

// Parses a whole decimal number from lowest to highest or ends with a usage error that names the
// range. For int the type follows from the bounds, while the seed and game number name their types
// so that their bounds convert.
template <typename Number>
Number parse(const char* option, std::string_view text, Number lowest, Number highest) {
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size() || value < lowest || value > highest)
        usageError(std::string(option) + ": not a number from " + std::to_string(lowest) + " to " +
                   std::to_string(highest));
    return value;
}

Options parseOptions(int argc, char* argv[]) {
    static const option longOptions[] = {{"numbers", required_argument, nullptr, 'n'},
                                         {"actions", required_argument, nullptr, 'a'},
                                         {"seed", required_argument, nullptr, 's'},
                                         {"game", required_argument, nullptr, 'g'},
                                         {"number", required_argument, nullptr, 'N'},
                                         {"help", no_argument, nullptr, 'h'},
                                         {nullptr, 0, nullptr, 0}};
    Options options;
    // An empty short-option string, so only the long forms work; getopt_long also accepts any
    // unambiguous prefix, such as --num for --numbers.
    for (int choice; (choice = getopt_long(argc, argv, "", longOptions, nullptr)) != -1;) {
        switch (choice) {
            case 'n': options.numbers = parse("--numbers", optarg, 1, 100'000'000); break;
            case 'a': options.actions = parse("--actions", optarg, 0, 1'000'000); break;
            case 's': options.seed = parse<std::uint64_t>("--seed", optarg, 0, UINT64_MAX); break;
            // A catalogue index from 1 to engine::BuiltInGameCount, the same index that the loop
            // in main walks.
            case 'g': options.game = parse("--game", optarg, 1, engine::BuiltInGameCount); break;
            case 'N': options.number = parse<std::int32_t>("--number", optarg, 0, kLargestGameNumber); break;
            case 'h': std::fputs(kUsage, stdout); std::exit(0);
            default: usageError("unknown option");
        }
    }
    if (optind < argc) usageError(std::string("unexpected argument: ") + argv[optind]);
    return options;
}

// The numbers of one game's deals: classic deals and the rest alike.
std::int32_t gameNumber(std::mt19937_64& random, int index) {
    // Even indexes draw from 1 to engine::kClassicDealLimit and odd ones from the whole positive
    // range, so 1000 deals give 500 from each range.
    const std::int32_t highest = index % 2 == 0 ? engine::kClassicDealLimit : kLargestGameNumber;
    return std::uniform_int_distribution<std::int32_t>(1, highest)(random);
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    // Null means the card library failed to load its card file. Nothing can be dealt then, so the
    // run ends with status 2.
    ports::HeadlessGameWindow* window = support::headlessGameWindow();
    if (window == nullptr) {
        std::fputs("pellmara-random-play: the card library could not load dexlin.dat\n", stderr);
        return 2;
    }
    ports::installGameWindow(window);
    // The catalogue must exist before games are dealt and before their names are read for the
    // summary lines.
    engine::CreateCatalogue();

    int failures = 0;
    const int first = options.game != 0 ? options.game : 1;
    const int last = options.game != 0 ? options.game : engine::BuiltInGameCount;
    for (int game = first; game <= last; ++game) {
        // Each game gets its own generator seeded with seed + game. Game 5 therefore draws the
        // same numbers under --game 5 as in a full run.
        std::mt19937_64 numbers(options.seed + static_cast<std::uint64_t>(game));
        const int deals = options.number ? 1 : options.numbers;
        int failed = 0;
        int won = 0;
        for (int i = 0; i < deals; ++i) {
            // value_or evaluates its argument anyway, so gameNumber still advances the generator
            // under --number. The actions come from DealSeed, which mixes the run seed, the game
            // and the number.
            const std::int32_t number = options.number.value_or(gameNumber(numbers, i));
            const random_play::DealResult result =
                random_play::PlayDeal(game, number, options.actions, random_play::DealSeed(options.seed, game, number));
            if (result.won) ++won;
            if (!result.failure) continue;
            ++failed;
            // Failure reports go to standard output, each ahead of its game's summary line.
            std::fputs(result.failure->Report().c_str(), stdout);
        }
        std::printf("%-16s %d deals, %d won, %d failed\n",
                    engine::catalogue().GameNames[static_cast<std::size_t>(game)].c_str(), deals, won, failed);
        std::fflush(stdout);
        failures += failed;
    }
    // The status counts failed deals only; games won have no effect on it.
    return failures == 0 ? 0 : 1;
}
