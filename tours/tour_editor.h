#pragma once
// What the tour-edit window shows and does: every game of the catalogue to add to the tour, and
// the tour's games in playing order to remove from it; "&Ok" stores them. The window toolkit lays
// it out.

#include <string>
#include <vector>

namespace tours {

class TourEditor {
public:
    static constexpr const char* kCaption = "Edit Tours";
    static constexpr const char* kCatalogueHeading = "Click to Add to Tour";
    static constexpr const char* kGamesHeading = "Click to Remove from Tour";

    // For tour `index` of the current player.
    explicit TourEditor(int index);

    std::string heading() const { return "Tour: " + name_; }
    // Sorted by name.
    const std::vector<std::string>& catalogue() const { return catalogue_; }
    const std::vector<std::string>& games() const { return games_; }

    // Appends the game at that position of catalogue(); a game may be in a tour several times.
    void add(int position);
    // Takes out the game at that position of games().
    void remove(int position);
    // "&Ok": the tour gets games() (the window then closes).
    void ok() const;

private:
    int index_;
    std::string name_;
    std::vector<std::string> catalogue_;
    std::vector<std::string> games_;
};

}  // namespace tours
