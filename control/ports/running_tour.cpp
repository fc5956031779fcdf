/*
 * Keeps the installed tour as an unowned pointer; while it is null, runningTour() returns a
 * fallback that offers no saved game, so a tour game deals afresh, and ignores the rest.
 */
#include "control/ports/running_tour.h"

namespace ports {
namespace {

class NoTour final : public RunningTour {
public:
    std::optional<persist::SavedGame> savedGame() override { return std::nullopt; }
    void showTourWindow(TourWindowState) override {}
    void saveTour() override {}
    void layoutFailed() override {}
};

NoTour fallback;
RunningTour* installed = nullptr;

}  // namespace

RunningTour& runningTour() { return installed ? *installed : fallback; }
void installRunningTour(RunningTour* tour) { installed = tour; }

}  // namespace ports
