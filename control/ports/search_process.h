#pragma once
// A search for a winning line runs in a helper process of its own, the headless driver, fed the
// position as a saved game: the engine's state (the pile table, the undo history, the card
// library's records) belongs to the whole process, and the window must keep answering while the
// search goes on. The window toolkit starts the process and paces the replay of what it found;
// tests answer from a script.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ports {

struct HelperRun {
    std::vector<std::string> arguments;  // of the driver
    std::string input;  // its standard input: one command a line
};

class SearchProcess {
public:
    virtual ~SearchProcess() = default;
    // Starts the driver; `finished` gets its standard output once it has ended, or nothing when
    // it could not be started or failed. Never called back after cancel().
    virtual void start(const HelperRun& run, std::function<void(std::optional<std::string> output)> finished) = 0;
    virtual void cancel() = 0;
    // Calls `step` every so many milliseconds until it answers false or stopPacing() is called.
    virtual void pace(int milliseconds, std::function<bool()> step) = 0;
    virtual void stopPacing() = 0;
};

// The installed one; until one is installed, no helper can be started and nothing is paced.
SearchProcess& searchProcess();
void installSearchProcess(SearchProcess* process);

}  // namespace ports
