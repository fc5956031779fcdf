/*
 * Routes the tours' window requests to the installed windows, or to a fallback that shows nothing.
 */
#include "tours/ports/tour_windows.h"

namespace ports {
namespace {

class NoTourWindows final : public TourWindows {
public:
    void showTourWindow(bool) override {}
    void closeTourWindow() override {}
    void editTour(tours::TourEditor&) override {}
    void showTourStatistics(int) override {}
};

NoTourWindows fallback;
TourWindows* installed = nullptr;

}  // namespace

TourWindows& tourWindows() { return installed ? *installed : fallback; }
// Installing nullptr brings back the do-nothing fallback.
void installTourWindows(TourWindows* windows) { installed = windows; }

}  // namespace ports
