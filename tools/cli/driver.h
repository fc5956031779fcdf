#pragma once
// The headless driver: reads one command per line and answers each with one line of JSON,
// {"ok":true,...} or {"ok":false,"error":"..."}. It runs the real engine on a headless game
// window, and goes on after any error.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ports/game_window.h"

namespace cli {

struct Options {
    int width = 800;  // the game window's client size
    int height = 600;
    std::filesystem::path dataFolder;  // where players' files will live; empty: the default
};

// A command's word, bare or in double quotes.
struct Token {
    std::string text;
    bool quoted = false;
};

class Driver {
public:
    explicit Driver(const Options& options);

    // The answer to one line; empty for a blank line, which is no command.
    std::string answer(std::string_view line);
    // Set once "quit" has been answered.
    bool finished() const { return finished_; }

private:
    using Reply = nlohmann::ordered_json;
    using Arguments = std::span<const Token>;
    struct Command {
        std::string_view name;
        std::size_t argumentCount;
        Reply (Driver::*run)(Arguments);
    };
    static const Command kCommands[];

    Reply open(Arguments arguments);
    Reply play(Arguments arguments);
    Reply restart(Arguments arguments);
    Reply show(Arguments arguments);
    Reply quit(Arguments arguments);
    Reply drag(Arguments arguments);
    Reply right(Arguments arguments);
    Reply dbl(Arguments arguments);
    Reply click(Arguments arguments);
    Reply undo(Arguments arguments);
    Reply redo(Arguments arguments);
    Reply snapshot(Arguments arguments);
    Reply undosnap(Arguments arguments);
    Reply kingonly(Arguments arguments);

    void requireOpenGame() const;
    void initialiseLibrary();
    // Starts a deal in the open game: a fresh shuffle, or the current deck again.
    void deal(bool sameDeck);

    Options options_;
    ports::HeadlessGameWindow window_;
    bool libraryReady_ = false;
    bool gameOpen_ = false;
    bool finished_ = false;
};

}  // namespace cli
