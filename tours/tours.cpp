/*
 * Keeps the current player's tours in the shared TourState and mirrors each change to the per-user
 * registry store. LoadTours rebuilds the state: the built-in tours from kBuiltIn, then stored
 * tours from index 2 up to "NumTours". CreateTour, StoreTourGames and DeleteTour change memory and
 * store together, while DesignedGameRemoved edits every player's section and then reloads. A list
 * text becomes game numbers only through listItems, which stops at the first empty item.
 */
#include "tours/tours.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "engine/catalogue.h"
#include "engine/ports/input_box.h"
#include "engine/ports/message_box.h"
#include "persist/data_folder.h"
#include "persist/players.h"
#include "persist/registry_store.h"
#include "persist/statistics.h"
#include "persist/text.h"

namespace tours {
namespace {

struct BuiltInTour {
    const char* name;
    const char* games;
};
// These lists use the stored format, with every number followed by a blank.
constexpr std::array<BuiltInTour, kBuiltInTours> kBuiltIn{{
    {"Grand", "5 2 3 4 6 11 12 13 14 15 16 10 7 9 8 1 "},
    {"Small Table", "5 3 4 6 12 10 9 8 1 "},
}};

constexpr const char* kCount = "NumTours";
constexpr const char* kList = "Tour";
constexpr const char* kName = "TourName";
constexpr const char* kSave = "Save";
// Used as the modulus of TourGameNumber's wrap back to 1.
constexpr std::int64_t kLargestGameNumber = 2147483647;

std::string sectionOf(std::string_view player) { return "Tours\\" + std::string(player); }
// Uses the player loaded last, so it needs LoadTours to have run.
std::string section() { return sectionOf(tourState().Player); }
std::string key(const char* value, int index) { return value + std::to_string(index); }

// "NumTours", within what can be read.
int storedCount(const persist::RegistryDocument& store, const std::string& section) {
    // A missing or unreadable count gives 1; "0" and "-5" give 1, and "99999" gives kMaxTours.
    const auto count = persist::ParseInteger(store.read(section, kCount, "1"));
    return std::clamp(count.value_or(1), 1, kMaxTours);
}

// A value written with a zero character ends there.
std::string_view beforeZero(std::string_view value) { return value.substr(0, value.find('\0')); }

// The items of a list text, up to the first empty one.
std::vector<std::string_view> listItems(std::string_view list) {
    // Splits at single blanks: "5 3 " gives 5 and 3, "5  3 " stops at the empty item and gives
    // only 5, and " " gives nothing, which is how an empty tour is stored.
    std::vector<std::string_view> items;
    while (!list.empty()) {
        const auto blank = list.find(' ');
        const auto item = list.substr(0, blank);
        if (item.empty()) break;
        items.push_back(item);
        list.remove_prefix(blank == std::string_view::npos ? list.size() : blank + 1);
    }
    return items;
}

bool isGame(std::int32_t number) { return number >= 1 && number <= engine::catalogue().GameCount(); }

std::optional<int> catalogueNumberOf(const std::string& name) {
    const auto& names = engine::catalogue().GameNames;
    // Index 0 is skipped, since catalogue numbers start at 1.
    const auto found = std::find(names.begin() + 1, names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

bool named(const std::string& name) {
    const auto& names = tourState().TourNames;
    // The match is exact and case-sensitive.
    return std::find(names.begin(), names.end(), name) != names.end();
}

// TourCount() is the last index, so valid indexes run from 0 to TourCount().
bool usable(int index) { return index >= 0 && index <= tourState().TourCount(); }

void removeFile(const std::string& path) {
    std::error_code ignored;  // a file that is not there is already gone
    if (!path.empty()) std::filesystem::remove(path, ignored);
}

// The list without the removed game, later designed games one number lower; nothing when the
// list does not change.
std::optional<std::string> followRemoval(std::string_view list, int removed) {
    // With 3 removed, "2 3 5 " becomes "2 4 ". Items that are no number stay as written, and
    // anything after the first empty item is not carried over.
    std::string followed;
    bool changed = false;
    for (const auto item : listItems(list)) {
        const auto number = persist::ParseInteger(item);
        if (number && *number == removed) {
            changed = true;
        } else if (number && *number > removed) {
            followed += std::to_string(*number - 1) + " ";
            changed = true;
        } else {
            followed += std::string(item) + " ";
        }
    }
    // An unchanged list gives nothing, so its store value and saved state are left alone.
    if (!changed) return std::nullopt;
    return followed;
}

}  // namespace

TourState& tourState() {
    // One state serves the whole program and is made on first use.
    static TourState state;
    return state;
}

void LoadTours(std::string_view player) {
    TourState& t = tourState();
    t.Player = std::string(player);
    // The chosen tour returns to index 0, which exists once the built-ins are added.
    t.TourIndex = 0;
    t.TourNames.clear();
    t.TourGames.clear();
    for (const BuiltInTour& tour : kBuiltIn) {
        t.TourNames.emplace_back(tour.name);
        t.TourGames.emplace_back(tour.games);
    }
    const persist::RegistryDocument store = persist::ReadRegistry();
    const std::string tours = sectionOf(player);
    const int count = storedCount(store, tours);
    // Stored tours start at index 2: with "NumTours" 1 none are read, and with 3 indexes 2 and 3
    // are. A missing list or name reads as a blank.
    for (int i = kBuiltInTours; i <= count; ++i) {
        std::string list(beforeZero(store.read(tours, key(kList, i), " ")));
        // Every list ends in a blank, matching the stored format.
        if (!list.ends_with(' ')) list += ' ';
        t.TourGames.push_back(std::move(list));
        t.TourNames.emplace_back(beforeZero(store.read(tours, key(kName, i), " ")));
    }
}

int FindTour(std::string_view name) {
    const auto& names = tourState().TourNames;
    const auto found = std::find(names.begin(), names.end(), name);
    // An absent name gives 0, the same index as the first built-in tour.
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

std::vector<int> TourGameList(int index) {
    std::vector<int> games;
    if (!usable(index)) return games;
    for (const auto item : listItems(tourState().TourGames[static_cast<std::size_t>(index)]))
        if (const auto number = persist::ParseInteger(item); number && isGame(*number)) games.push_back(*number);
    return games;
}

void ParseTourGames(int index) {
    TourState& t = tourState();
    t.Games = TourGameList(index);
    // The scores are sized to the games, so they can be indexed by position.
    t.TourScores.assign(t.Games.size(), 0);
}

std::int32_t PerfectTourScore(const std::vector<int>& games) {
    std::int32_t perfect = 0;
    for (const int game : games) perfect += persist::GameDeckSize(game);
    return perfect;
}

std::int32_t TourGameNumber(int k) {
    // Tour number 1000 with k = 1 gives 1001; tour number 2147483647 with k = 1 gives 1. The sum
    // is taken in 64 bits.
    return static_cast<std::int32_t>((std::int64_t{tourState().TourNumber} + k - 1) % kLargestGameNumber + 1);
}

std::optional<int> CreateTour() {
    std::string name;
    // A name that another tour has, or that cannot name the tour's files, is asked for again.
    do {
        // A cancelled box counts as an empty answer.
        name = ports::inputBox().ask("Enter a name for the new tour", "Create New Tour").value_or("");
        if (name.empty()) return std::nullopt;
    } while (named(name) || !persist::IsFileNamePart(name));

    TourState& t = tourState();
    // The new tour takes the next index, which is TourCount() after the append; its list is the
    // single blank of an empty tour.
    t.TourNames.push_back(name);
    t.TourGames.emplace_back(" ");
    const int n = t.TourCount();
    persist::EditRegistry([&](persist::RegistryDocument& store) {
        store.write(section(), kCount, std::to_string(n));
        // Any list left at that index is erased, so the new tour starts without games.
        store.erase(section(), key(kList, n));
        store.write(section(), key(kName, n), name);
        // A flag left behind by hand must not give the new tour a saved state.
        store.erase(section(), key(kSave, n));
    });
    return n;
}

void StoreTourGames(int index, const std::vector<std::string>& games) {
    TourState& t = tourState();
    // Built-in tours and indexes out of range are left alone.
    if (index < kBuiltInTours || !usable(index)) return;
    std::string list;
    for (const std::string& game : games)
        if (const auto number = catalogueNumberOf(game)) list += std::to_string(*number) + " ";
    std::string& stored = t.TourGames[static_cast<std::size_t>(index)];
    // An unchanged list keeps the saved state.
    if (list == stored) return;
    // The edited tour becomes the chosen one, and its saved state is dropped before the new list
    // is stored.
    t.TourIndex = index;
    ClearSavedTour(index);
    stored = list;
    persist::EditRegistry([&](persist::RegistryDocument& store) {
        store.write(section(), key(kList, index), list);
        store.write(section(), key(kName, index), t.TourNames[static_cast<std::size_t>(index)]);
    });
}

bool DeleteTour(int index) {
    TourState& t = tourState();
    if (index < kBuiltInTours || !usable(index)) return false;
    const std::string& name = t.TourNames[static_cast<std::size_t>(index)];
    const auto answer = ports::messageBox().show("Are you sure you want to delete the tour " + name + "?",
                                                 "Delete Tour", ports::Buttons::YesNo, ports::Icon::Question);
    if (answer != ports::Answer::Yes) return false;

    // Deleting 3 of 5 copies 4 to 3 and 5 to 4, sets "NumTours" to 4 and erases the keys of 5.
    const int last = t.TourCount();
    persist::EditRegistry([&](persist::RegistryDocument& store) {
        const std::string tours = section();
        for (int j = index + 1; j <= last; ++j) {
            // Save flags move within the store, while lists and names come from memory, so each
            // saved state stays with its tour.
            store.write(tours, key(kSave, j - 1), store.read(tours, key(kSave, j)));
            store.write(tours, key(kList, j - 1), t.TourGames[static_cast<std::size_t>(j)]);
            store.write(tours, key(kName, j - 1), t.TourNames[static_cast<std::size_t>(j)]);
        }
        store.write(tours, kCount, std::to_string(last - 1));
        for (const char* value : {kList, kName, kSave}) store.erase(tours, key(value, last));
    });
    t.TourNames.erase(t.TourNames.begin() + index);
    t.TourGames.erase(t.TourGames.begin() + index);
    // If the chosen tour is the deleted one it falls back to 0, and a later one moves down one:
    // deleting 3 turns 5 into 4 and leaves 2.
    if (t.TourIndex >= index) t.TourIndex = t.TourIndex == index ? 0 : t.TourIndex - 1;
    return true;
}

std::vector<std::string> SortedByName(std::vector<std::string> names) {
    // The sort is stable, so names equal apart from case keep their order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return persist::FoldCase(a) < persist::FoldCase(b);
    });
    return names;
}

void DesignedGameRemoved(int game) {
    // Players who share a name share their section: it follows once.
    std::set<std::string> followed;
    persist::EditRegistry([&](persist::RegistryDocument& store) {
        // A single registry edit covers every player.
        for (const persist::Player& player : persist::playerState().Players) {
            if (!followed.insert(persist::FoldCase(player.Name)).second) continue;
            const std::string tours = sectionOf(player.Name);
            const int count = storedCount(store, tours);
            for (int i = kBuiltInTours; i <= count; ++i) {
                const auto list = followRemoval(beforeZero(store.read(tours, key(kList, i))), game);
                if (!list) continue;
                store.write(tours, key(kList, i), *list);
                // Only a tour whose list changed and whose flag reads true loses its saved state;
                // its save file is removed only when its stored name can be part of a file name.
                if (!persist::ParseBoolean(store.read(tours, key(kSave, i))).value_or(false)) continue;
                store.write(tours, key(kSave, i), persist::FormatBoolean(false));
                const std::string name(beforeZero(store.read(tours, key(kName, i), " ")));
                if (persist::IsFileNamePart(name)) removeFile(persist::TourSaveFile(name, player.Name));
            }
        }
    });
    // Non-empty names mean LoadTours has run, since it adds the built-ins; the current player then
    // sees the updated lists.
    if (!tourState().TourNames.empty()) LoadTours(tourState().Player);
}

std::string TourSaveFileOf(int index) {
    // An index out of range gives an empty path, which callers treat as no file.
    if (!usable(index)) return {};
    return persist::TourSaveFile(tourState().TourNames[static_cast<std::size_t>(index)], tourState().Player);
}

std::string TourGameFileOf(int index) {
    if (!usable(index)) return {};
    return persist::TourGameFile(tourState().TourNames[static_cast<std::size_t>(index)], tourState().Player);
}

std::string TourHistoryFileOf(int index) {
    if (!usable(index)) return {};
    return persist::TourHistoryFile(tourState().Player, tourState().TourNames[static_cast<std::size_t>(index)]);
}

bool HasSavedTour(int index) {
    // A missing or unreadable flag reads as false.
    return persist::ParseBoolean(persist::ReadRegistryValue(section(), key(kSave, index), "False")).value_or(false);
}

bool SetSavedTourFlag(int index, bool saved) {
    return persist::WriteRegistryValue(section(), key(kSave, index), persist::FormatBoolean(saved));
}

void ClearSavedTour(int index) {
    // The flag goes first, then the save file; the game file is kept.
    SetSavedTourFlag(index, false);
    removeFile(TourSaveFileOf(index));
}

}  // namespace tours
