/*
 * Keeps the installed search process as an unowned pointer; while it is null, searchProcess()
 * returns a fallback that never runs a driver or paces anything.
 */
#include "control/ports/search_process.h"

namespace ports {
namespace {

class NoSearchProcess final : public SearchProcess {
public:
    // Reports failure before start returns, so a caller must have set up its state beforehand.
    void start(const HelperRun&, std::function<void(std::optional<std::string>)> finished) override {
        finished(std::nullopt);
    }
    void cancel() override {}
    void pace(int, std::function<bool()>) override {}
    void stopPacing() override {}
};

NoSearchProcess fallback;
SearchProcess* installed = nullptr;

}  // namespace

SearchProcess& searchProcess() { return installed ? *installed : fallback; }
void installSearchProcess(SearchProcess* process) { installed = process; }

}  // namespace ports
