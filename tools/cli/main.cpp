// pellmara-cli: the headless driver. Commands on standard input, one per line; one line of JSON
// on standard output for each.

#include <getopt.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/program_folder.h"
#include "platform/graphics.h"
#include "platform/hooks.h"
#include "tools/cli/driver.h"

namespace {

// The text --help prints on standard output and every usage error prints after its problem on
// standard error; besides the options, it describes the whole command language the driver answers.
constexpr const char* kUsage =
    "Usage: pellmara-cli [--size WxH] [--screen WxH] [--dpr N] [--data-dir DIR] [--program-dir DIR]\n"
    "Reads commands from standard input, one per line, and answers each with one line of JSON.\n"
    "  --size WxH         client size of the game window in pixels (default 800x600)\n"
    "  --screen WxH       size of the screen in pixels (default 1920x1200)\n"
    "  --dpr N            device pixels to a pixel, 1 to 4 (default 1): the game window's surface is\n"
    "                     N times its client size, and the mouse is mapped onto it\n"
    "  --data-dir DIR     the folder of the players' data files and the program's stored values\n"
    "  --program-dir DIR  the folder of the card sets, pictures and sounds\n"
    "Games: open GAME (a catalogue number or a \"game name\"), play N, new, next, prev, restart,\n"
    "  close; player NAME (with no game open); show; quit.\n"
    "Saved games: save PATH (Save As), openfile PATH (Open Game), saving on|off (the player's Game\n"
    "  Saving; turning it off deletes his saved games). With saving on, close keeps the game and\n"
    "  open resumes it.\n"
    "Statistics: stats (the open game's, as its statistics window shows them).\n"
    "Tours: tour create NAME [GAME...] (a tour of the player's own), tour delete NAME, tour begin NAME\n"
    "  [NUMBER] (with no game open: plays it from its saved state, else from its first game dealt\n"
    "  on NUMBER + 1), tour next (gives the game up for the tour's next one), tour save (keeps the\n"
    "  tour and closes its game), tour end (ends the tour, or cancels it before its last game),\n"
    "  tour show (its name, position, number, games, scores and perfect score). A won tour game\n"
    "  waits for tour next or tour end. NAME may be in double quotes; GAME is as for open.\n"
    "Play: drag P S Q (the card in slot S of pile P, with the cards on it, onto pile Q), right P S,\n"
    "  dbl P S (slot 0: the pile's empty area), click P, hint, automove, autoplay on|off, undo,\n"
    "  redo, snapshot, undosnap, kingonly on|off.\n"
    "Solving: solve [SECONDS] searches from the position on the table for at most SECONDS (default\n"
    "  10) and answers \"verdict\": winnable (with \"moves\", the line as drag and click commands that\n"
    "  win when made in turn), unwinnable (no line wins from here) or unknown (time ran out), and\n"
    "  \"positions\", how many it looked at. The table is left as it was.\n"
    "Keys: key NAME presses a key on the game window: Left, Right, Up, Down (move the focus frame),\n"
    "  Space or Enter (lift the framed card or block, or drop it on the framed pile, while the frame\n"
    "  is shown; else redo and AutoMove), Escape (put a lifted card back, else hide the frame),\n"
    "  Backspace, CtrlZ (undo). The answer's \"focus\" tells where the frame is.\n"
    "A won game stays on the table: play, new, restart and close then answer the won-game window.\n";

// Reports a bad command line and exits with status 2, which sets it apart from the status 0 that
// main returns at the end of input or after quit.
[[noreturn]] void usageError(const std::string& problem) {
    std::fprintf(stderr, "pellmara-cli: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

// One side of a size: a whole decimal integer from 1 to platform::kMaxBitmapSide. from_chars takes
// no leading space or plus sign, and the stop pointer must reach the end, so "800" gives 800 while
// "0", "+800" and "800px" give nothing.
std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > platform::kMaxBitmapSide) return std::nullopt;
    return value;
}

// Splits at the first 'x', and both sides must be valid: "800x600" gives (800, 600), "800x" fails
// on the empty height, and "800x600x2" fails because "600x2" leaves text over.
std::optional<std::pair<int, int>> parseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = side(text.substr(0, x));
    const auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

// A ratio from 1 to 4 with fractions allowed, such as 1.5. The negated range test also turns away
// NaN, for which both comparisons are false.
std::optional<double> parseRatio(std::string_view text) {
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size() || !(value >= 1 && value <= 4)) return std::nullopt;
    return value;
}

// Ends with a usage error unless the text names an existing folder. The path is made absolute here
// because main changes the current folder once the options are read.
std::filesystem::path existingFolder(const char* option, const char* text) {
    std::error_code error;
    if (!std::filesystem::is_directory(text, error))
        usageError(std::string(option) + ": no folder " + cli::echoed(text));
    return std::filesystem::absolute(text, error);
}

// Fills Options from the command line and sets two environment variables as it goes; the first bad
// option, value or leftover word ends the program through usageError.
cli::Options parseOptions(int argc, char* argv[]) {
    static const option longOptions[] = {{"size", required_argument, nullptr, 's'},
                                         {"screen", required_argument, nullptr, 'S'},
                                         {"dpr", required_argument, nullptr, 'r'},
                                         {"data-dir", required_argument, nullptr, 'd'},
                                         {"program-dir", required_argument, nullptr, 'p'},
                                         {"help", no_argument, nullptr, 'h'},
                                         {nullptr, 0, nullptr, 0}};
    cli::Options options;
    std::error_code ignored;
    // getopt's own messages would print a bad argument whole; ours echo it as the driver echoes any
    // input. With "+", options end at the first other argument, so argv[at] is the one being read.
    opterr = 0;
    // `at` holds optind as it was before each getopt_long call, which is the index of the word
    // being read, so the error cases can echo that word. The ':' after '+' makes a missing value
    // come back as ':' rather than '?'.
    for (int choice, at = optind; (choice = getopt_long(argc, argv, "+:", longOptions, nullptr)) != -1;
         at = optind) {
        switch (choice) {
            case 's':
                if (const auto size = parseSize(optarg)) {
                    options.width = size->first;
                    options.height = size->second;
                } else {
                    usageError("--size: not a size: " + cli::echoed(optarg));
                }
                break;
            case 'S':
                if (const auto size = parseSize(optarg)) {
                    options.screenWidth = size->first;
                    options.screenHeight = size->second;
                } else {
                    usageError(std::string("--screen: not a size: ") + optarg);
                }
                break;
            case 'r':
                if (const auto ratio = parseRatio(optarg)) options.devicePixelRatio = *ratio;
                else usageError("--dpr: not a ratio from 1 to 4: " + cli::echoed(optarg));
                break;
            case 'd':
                // Made absolute for the same reason as the program folder, but the folder need not
                // exist yet. If absolute fails, it returns an empty path, which Options takes as
                // the default folder.
                options.dataFolder = std::filesystem::absolute(optarg, ignored);
                // The program's other stored values, its registry stand-in, live there too.
                setenv("XDG_CONFIG_HOME", options.dataFolder.c_str(), 1);
                break;
            // The program folder goes on through the environment, not through Options; a missing
            // folder ends the program inside existingFolder.
            case 'p': setenv("PELLMARA_PROGRAM_DIR", existingFolder("--program-dir", optarg).c_str(), 1); break;
            case 'h': std::fputs(kUsage, stdout); std::exit(0);
            // getopt_long reports a long option that lacks its required value this way, because
            // the option string starts with "+:".
            case ':': usageError(cli::echoed(argv[at]) + " needs a value");
            default: usageError("unknown option " + cli::echoed(argv[at]));
        }
    }
    // With '+', parsing stops at the first word that is not an option, so any word left over is
    // refused here rather than ignored.
    if (optind < argc) usageError("unexpected argument: " + cli::echoed(argv[optind]));
    return options;
}

}  // namespace

int main(int argc, char* argv[]) {
    const cli::Options options = parseOptions(argc, argv);
    // The card library loads its default set by bare name from the program folder.
    std::error_code ignored;
    // A failure to change folder is ignored, which leaves the current folder as it was.
    std::filesystem::current_path(program_folder::ProgramFolder(), ignored);
    // Animations run their steps without waiting: nobody watches.
    platform::setHeadlessSleepWaits(false);

    cli::Driver driver(options);
    std::string line;
    // The loop ends at the end of input or once quit has been answered, whichever comes first;
    // lines after quit are never read.
    while (!driver.finished() && std::getline(std::cin, line)) {
        const std::string reply = driver.answer(line);
        // A blank line gives an empty reply and prints nothing. Each answer is flushed at once, so
        // a program on the other end of the pipe can read it before it writes its next command.
        if (!reply.empty()) std::cout << reply << '\n' << std::flush;
    }
    return 0;
}
