/*
 * Maps each help-centre entry, through a table indexed by the entry's value, to a caption and to
 * what choosing it does. HelpCentre remembers which entries were clicked. Choose opens the help
 * file, a topic or the tips and keeps the window open, or returns true to close it. "About" only
 * sets a flag, so Close stores the show-at-start choice first and then opens the about window once
 * the help centre is gone.
 */
#include "ui/logic/help_centre.h"

#include <utility>

#include "control/ports/tips_and_about_windows.h"
#include "engine/ports/help_file.h"
#include "persist/players.h"

namespace ui_logic {
namespace {

enum class Leads { Contents, Topic, Tips, AboutAfterClosing, Closing };

struct Entry {
    HelpCentreEntry entry;
    const char* caption;
    Leads leads;
    int topic = 0;
};

// In the order of HelpCentreEntry.
constexpr std::array<Entry, kHelpCentreEntryCount> kEntries{{
    {HelpCentreEntry::ReadHelpFile, "Read the Help File", Leads::Contents},
    {HelpCentreEntry::RulesOfEachGame, "Rules of Each Game", Leads::Topic, help_topics::kRulesOfEachGame},
    {HelpCentreEntry::FeatureHelp, "Feature Help", Leads::Topic, help_topics::kFeatureHelp},
    {HelpCentreEntry::CommonProblems, "Common Problems", Leads::Topic, help_topics::kCommonProblems},
    {HelpCentreEntry::Credits, "Credits", Leads::Topic, help_topics::kCredits},
    {HelpCentreEntry::Tips, "Tips", Leads::Tips},
    {HelpCentreEntry::About, "About", Leads::AboutAfterClosing},
    {HelpCentreEntry::Play, "&Play!", Leads::Closing},
}};

// The table must list the entries in enum order, because entryOf indexes it by the entry's value;
// the static_assert makes reordering one list without the other a compile error.
constexpr bool inEntryOrder() {
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        if (static_cast<std::size_t>(kEntries[i].entry) != i) return false;
    return true;
}
static_assert(inEntryOrder());

const Entry& entryOf(HelpCentreEntry entry) { return kEntries[static_cast<std::size_t>(entry)]; }

}  // namespace

const char* HelpCentreCaption(HelpCentreEntry entry) { return entryOf(entry).caption; }

HelpCentre::HelpCentre() : showAtStart_(persist::ReadShowHelp()) {}

bool HelpCentre::Choose(HelpCentreEntry entry) {
    clicked_[static_cast<std::size_t>(entry)] = true;
    const Entry& chosen = entryOf(entry);
    switch (chosen.leads) {
        case Leads::Contents: ports::helpFile().showContents(); return false;
        case Leads::Topic: ports::helpFile().showTopic(chosen.topic); return false;
        case Leads::Tips: ports::tipsAndAboutWindows().showTips(); return false;
        // The about window is not opened here but by Close, so that it appears only after this
        // window has closed.
        case Leads::AboutAfterClosing: aboutAfterClosing_ = true; return true;
        case Leads::Closing: return true;
    }
    return false;
}

void HelpCentre::Close(bool showAtStart) {
    showAtStart_ = showAtStart;
    persist::WriteShowHelp(showAtStart);
    // std::exchange clears the flag, so a later Close does not show the about window again.
    if (std::exchange(aboutAfterClosing_, false)) ports::tipsAndAboutWindows().showAbout();
}

}  // namespace ui_logic
