#pragma once
// The help file "Pellmara.hlp" as the logic opens it: at its contents or at one of its topics. The
// window toolkit shows it in the help viewer; tests record what was opened.

namespace help_topics {

// Every number here names an anchor of the help file.
inline constexpr int kRulesOfEachGame = 2006;
inline constexpr int kFeatureHelp = 8999;
inline constexpr int kCredits = 9050;
inline constexpr int kCommonProblems = 9051;

// The rules of a built-in game, by its catalogue number.
constexpr int GameRules(int game) { return 1100 + game; }
// The rules of designed games, at the wizard's step (0 to 4).
constexpr int DesignedGameRules(int step) { return 9020 + step; }

}  // namespace help_topics

namespace ports {

class HelpFile {
public:
    virtual ~HelpFile() = default;
    virtual void showContents() = 0;
    virtual void showTopic(int topic) = 0;
};

// The installed help viewer; until one is installed, nothing is shown.
HelpFile& helpFile();
void installHelpFile(HelpFile* viewer);

}  // namespace ports
