#pragma once
// The headless driver: reads one command per line and answers each with one line of JSON,
// {"ok":true,...} or {"ok":false,"error":"..."}. It runs the real engine on a headless game
// window, opening and dealing games as the program does, and goes on after any error.
//
// Windows the engine would show are answered without asking: questions get Yes (their texts
// come back in the answer's "messages"), and the won-game window leaves the won position on
// the table, so that "show" can read it and the next play, new, restart or close command acts
// as the player's choice in that window.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/input_box.h"
#include "engine/ports/message_box.h"
#include "engine/ports/picture_loader.h"
#include "control/ports/file_dialog.h"
#include "engine/ports/screen.h"
#include "tours/ports/tour_windows.h"

namespace cli {

struct Options {
    int width = 800;  // the game window's client size
    int height = 600;
    int screenWidth = 1920;  // wide enough for every designed game
    int screenHeight = 1200;
    // Device pixels to a logical pixel: the game window's surface is that much larger than its
    // client size, and the mouse reaches it through the toolkit's logical positions.
    double devicePixelRatio = 1;
    std::filesystem::path dataFolder;  // where players' files live; empty: the default
};

// User text as an answer or a message quotes it back: at most kEchoedCharacters characters of
// it, then "..."; control characters and bytes that are not UTF-8 as \xNN escapes, backslashes and
// double quotes escaped as in a quoted word. Every echo of input goes through it, so that no input
// makes an answer long, and what cannot be printed stays readable.
inline constexpr std::size_t kEchoedCharacters = 80;
std::string echoed(std::string_view text);

// A command's word, bare or in double quotes.
struct Token {
    std::string text;
    bool quoted = false;
};

// Answers every question with Yes and keeps the texts for the answer.
class AnsweringMessageBox final : public ports::MessageBox {
public:
    ports::Answer show(const std::string& text, const std::string& title, ports::Buttons buttons, ports::Icon) override;
    std::vector<std::string> shown;  // title: text
    std::string lastText;
};

// Answers the next dialog with the path the command gave, once.
class GivenPathDialog final : public ports::FileDialog {
public:
    std::optional<std::string> saveFile(const std::vector<ports::FileFilter>&, const std::string&) override;
    std::optional<std::string> openFile(const std::vector<ports::FileFilter>&, const std::string&) override;
    std::optional<std::string> path;
};

// Answers the next input box with the text the command gave, once; after that, Cancel.
class GivenTextInputBox final : public ports::InputBox {
public:
    std::optional<std::string> ask(const std::string& prompt, const std::string& title) override;
    std::string text;
};

// The tour windows without a toolkit: the tour window is remembered as open or closed and its
// buttons are pressed by the commands; the edit window adds the games the command gave and
// presses "&Ok"; the statistics window shows nothing.
class HeadlessTourWindows final : public ports::TourWindows {
public:
    void showTourWindow(bool) override { open = true; }
    void closeTourWindow() override { open = false; }
    void editTour(tours::TourEditor& editor) override;
    void showTourStatistics(int) override {}

    bool open = false;
    std::vector<std::string> games;  // for the next edit window, by name
};

// Every picture loads, as a single pixel: nobody looks, and a picture that failed to load would
// turn the game's stored background green.
class PixelPictureLoader final : public ports::PictureLoader {
public:
    std::optional<platform::Surface> load(const std::filesystem::path& file) override;
};

class Driver {
public:
    explicit Driver(const Options& options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The answer to one line; empty for a blank line, which is no command.
    std::string answer(std::string_view line);
    // Set once "quit" has been answered.
    bool finished() const { return finished_; }

private:
    using Reply = nlohmann::ordered_json;
    using Arguments = std::span<const Token>;
    // A command word and the arguments after it: at least minArguments, at most maxArguments.
    struct Command {
        std::string_view name;
        std::size_t minArguments;
        std::size_t maxArguments;
        Reply (Driver::*run)(Arguments);
    };
    static constexpr std::size_t kAnyNumber = SIZE_MAX;
    static const Command kCommands[];
    static const Command kTourCommands[];

    // Runs the command that `words` name from the table; `prefix` names the table's command.
    Reply run(std::span<const Command> table, const std::string& prefix, Arguments words);

    Reply open(Arguments arguments);
    Reply play(Arguments arguments);
    Reply newGame(Arguments arguments);
    Reply next(Arguments arguments);
    Reply prev(Arguments arguments);
    Reply restart(Arguments arguments);
    Reply close(Arguments arguments);
    Reply player(Arguments arguments);
    Reply show(Arguments arguments);
    Reply quit(Arguments arguments);
    Reply drag(Arguments arguments);
    Reply right(Arguments arguments);
    Reply dbl(Arguments arguments);
    Reply click(Arguments arguments);
    Reply hint(Arguments arguments);
    Reply automove(Arguments arguments);
    Reply autoplay(Arguments arguments);
    Reply undo(Arguments arguments);
    Reply redo(Arguments arguments);
    Reply snapshot(Arguments arguments);
    Reply undosnap(Arguments arguments);
    Reply kingonly(Arguments arguments);
    Reply save(Arguments arguments);
    Reply openfile(Arguments arguments);
    Reply saving(Arguments arguments);
    Reply stats(Arguments arguments);
    Reply solve(Arguments arguments);
    Reply key(Arguments arguments);
    Reply tour(Arguments arguments);
    Reply tourBegin(Arguments arguments);
    Reply tourNext(Arguments arguments);
    Reply tourSave(Arguments arguments);
    Reply tourEnd(Arguments arguments);
    Reply tourShow(Arguments arguments);
    Reply tourCreate(Arguments arguments);
    Reply tourDelete(Arguments arguments);

    void requireOpenGame() const;
    void requireNoOpenGame(const char* before) const;
    void requireTourGame() const;
    // The tour window as the player has it from the running tour game: opened from the game
    // unless it is open already.
    void openTourWindow();
    void initialiseLibrary();
    // After every deal: the start timer that ends the first deal's quiet repaints never runs
    // here, and the won-game window has not been shown for the new deal.
    void dealt();
    // A point of the surface as the toolkit hands it on: the logical position over it, mapped
    // back to the device pixel.
    engine::Point throughToolkit(engine::Point device) const;

    double ratio_;
    ports::HeadlessGameWindow window_;
    ports::FixedScreen screen_;
    AnsweringMessageBox messages_;
    GivenPathDialog files_;
    GivenTextInputBox input_;
    HeadlessTourWindows tourWindows_;
    PixelPictureLoader pictures_;
    bool libraryReady_ = false;
    int wonShown_ = 0;  // times the won-game window was shown in this deal
    bool finished_ = false;
};

}  // namespace cli
