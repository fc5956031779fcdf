/*
 * Keeps the installed statistics window as an unowned pointer; while it is null,
 * statisticsWindow() returns a fallback that shows nothing and never picks a game number, with or
 * without the box.
 */
#include "control/ports/statistics_window.h"

namespace ports {
namespace {

class NoStatisticsWindow final : public StatisticsWindow {
public:
    std::optional<std::int32_t> showStatistics(StatisticsNumberBox) override { return std::nullopt; }
};

NoStatisticsWindow fallback;
StatisticsWindow* installed = nullptr;

}  // namespace

StatisticsWindow& statisticsWindow() { return installed ? *installed : fallback; }
void installStatisticsWindow(StatisticsWindow* window) { installed = window; }

}  // namespace ports
