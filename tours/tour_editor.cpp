/*
 * Backs the tour-edit window: a name-sorted catalogue of games that may be added, and the tour's
 * own list of game names, which add and remove change and ok writes back to the tour.
 */
#include "tours/tour_editor.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/catalogue.h"
#include "tours/tours.h"

namespace tours {
namespace {

// Names a tour never takes, designed games of these names included.
constexpr std::array<std::string_view, 3> kNeverInTours = {"Golf", "Five Piles", "Putt Putt"};

std::vector<std::string> offeredGames() {
    const auto& names = engine::catalogue().GameNames;
    std::vector<std::string> offered;
    // Starting at begin() + 1 skips the catalogue's first name, so GameNames must hold at least
    // one entry; names listed in kNeverInTours are left out.
    std::copy_if(names.begin() + 1, names.end(), std::back_inserter(offered), [](const std::string& name) {
        return std::find(kNeverInTours.begin(), kNeverInTours.end(), name) == kNeverInTours.end();
    });
    return SortedByName(std::move(offered));
}

}  // namespace

TourEditor::TourEditor(int index)
    : index_(index), name_(tourState().TourNames.at(static_cast<std::size_t>(index))), catalogue_(offeredGames()) {
    // Turns the tour's stored game numbers into catalogue names, keeping their order and any
    // repeats.
    for (const int game : TourGameList(index)) games_.push_back(engine::catalogue().GameNames[static_cast<std::size_t>(game)]);
}

void TourEditor::add(int position) {
    // A position outside the catalogue is ignored, and so is one outside games() in remove.
    if (position >= 0 && position < static_cast<int>(catalogue_.size()))
        games_.push_back(catalogue_[static_cast<std::size_t>(position)]);
}

void TourEditor::remove(int position) {
    if (position >= 0 && position < static_cast<int>(games_.size())) games_.erase(games_.begin() + position);
}

void TourEditor::ok() const { StoreTourGames(index_, games_); }

}  // namespace tours
