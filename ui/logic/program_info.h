#pragma once
// What the splash and about windows say about the program, from its version record.

#include <string>

namespace ui_logic {

// The program's version, "major.minor.revision".
std::string ProgramVersion();
// The splash window's version line: "Version " and the version.
std::string SplashVersion();
// The legal notice of the version record.
std::string LegalNotice();
// The about window's caption.
std::string AboutCaption();
// The about window's program-name label: the product name and version, and below them the date of
// this release.
std::string AboutProgramName();

}  // namespace ui_logic
