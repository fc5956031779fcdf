/*
 * Backs the tour explorer: a name-sorted copy of the tour names, the selected position, and a
 * number box that starts on a freshly drawn game number. Each action turns the selected position
 * into a tour through its name and FindTour. Create, edit and delete change the stored tours, then
 * list or select again so that the list and TourIndex follow.
 */
#include "tours/tour_explorer.h"

#include <algorithm>

#include "engine/catalogue.h"
#include "engine/deal.h"
#include "tours/ports/tour_windows.h"
#include "tours/tour_editor.h"
#include "tours/tour_play.h"
#include "tours/tours.h"

namespace tours {
namespace {

// A number drawn afresh each time the explorer opens; it is the current game number meanwhile.
std::int32_t openingNumber() {
    // When no random number comes back, 1 is used, and it becomes the current game number.
    engine::SeedShuffle(0);
    engine::dealState().GameNumber = engine::RandomGameNumber().value_or(1);
    return engine::dealState().GameNumber;
}

}  // namespace

TourExplorer::TourExplorer() : box_(openingNumber()) { list({}); }

void TourExplorer::select(int position) {
    if (position < 0 || position >= static_cast<int>(tours_.size())) return;
    selected_ = position;
    tourState().TourIndex = index();
}

std::vector<std::string> TourExplorer::games() const {
    std::vector<std::string> names;
    if (!canPlay()) return names;
    for (const int game : TourGameList(index())) names.push_back(engine::catalogue().GameNames[static_cast<std::size_t>(game)]);
    return names;
}

bool TourExplorer::canChange() const { return canPlay() && index() >= kBuiltInTours; }

bool TourExplorer::play() {
    if (!canPlay()) return false;
    // When the box holds no number, TourNumber keeps its earlier value.
    if (const auto number = box_.play()) tourState().TourNumber = *number;
    return BeginTour(name());
}

void TourExplorer::create() {
    const auto created = CreateTour();
    if (!created) return;
    list(tourState().TourNames[static_cast<std::size_t>(*created)]);
    edit();
}

void TourExplorer::edit() {
    if (!canChange()) return;
    TourEditor editor(index());
    ports::tourWindows().editTour(editor);
    // Selecting the same position again writes its index to TourIndex again.
    select(selected_);
}

void TourExplorer::remove() {
    if (!canChange() || !DeleteTour(index())) return;
    // The list is rebuilt before selecting: deleting position 3 selects position 2, and deleting
    // position 0 selects the new first tour.
    const int before = std::max(selected_ - 1, 0);
    tours_ = SortedByName(tourState().TourNames);
    select(before);
}

void TourExplorer::statistics() {
    if (canPlay()) ports::tourWindows().showTourStatistics(index());
}

std::string TourExplorer::name() const {
    return canPlay() ? tours_[static_cast<std::size_t>(selected_)] : std::string();
}

int TourExplorer::index() const { return FindTour(name()); }

void TourExplorer::list(const std::string& name) {
    tours_ = SortedByName(tourState().TourNames);
    const auto found = std::find(tours_.begin(), tours_.end(), name);
    // A name that is not in the list, such as the empty one passed by the constructor, selects
    // position 0.
    select(found == tours_.end() ? 0 : static_cast<int>(found - tours_.begin()));
}

}  // namespace tours
