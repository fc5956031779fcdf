#pragma once
// What the tour explorer shows and what its buttons do: the player's tours sorted by name, the
// games of the one selected, button captions that name it, and the number box of the tour number
// to play it with. The window toolkit lays it out.

#include <string>
#include <vector>

#include "control/select_game_box.h"

namespace tours {

class TourExplorer {
public:
    static constexpr const char* kCaption = "Tour Explorer";
    static constexpr const char* kToursHeading = "Select a Tour";

    // Lists the tours and selects the first; the number box starts with a random number drawn
    // after reseeding from the clock, which becomes the current game number.
    TourExplorer();

    const std::vector<std::string>& tours() const { return tours_; }
    // The position of the selected tour in tours(); -1 for none.
    int selected() const { return selected_; }
    // Selects the tour at that position of tours(), which becomes the tour of TourIndex.
    void select(int position);

    // Of the selected tour.
    std::string playCaption() const { return "&Play " + name(); }
    std::string editCaption() const { return "&Edit " + name(); }
    std::string deleteCaption() const { return "&Delete " + name(); }
    std::string statisticsCaption() const { return name() + " &Statistics"; }
    std::string gamesHeading() const { return "Games in " + name(); }
    std::vector<std::string> games() const;
    bool canPlay() const { return selected_ >= 0; }
    // Only the player's own tours can be edited and deleted.
    bool canChange() const;

    control::SelectGameBox& numberBox() { return box_; }

    // "&Play": the tour number is the box's number, when it is one; the tour begins. True when it
    // did, and the explorer closes.
    bool play();
    // "&Create New Tour": the new tour is selected and edited.
    void create();
    // "&Edit": the tour-edit window of the selected tour.
    void edit();
    // "&Delete": once the player agrees, the tour before it is selected.
    void remove();
    // The statistics button: the tour-statistics window of the selected tour.
    void statistics();

private:
    std::string name() const;
    int index() const;
    // Lists the tours again and selects the one of that name.
    void list(const std::string& name);

    control::SelectGameBox box_;
    std::vector<std::string> tours_;
    int selected_ = -1;
};

}  // namespace tours
