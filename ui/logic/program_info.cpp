/*
 * Builds the splash and about texts from the version numbers and the program title. ProgramVersion
 * joins major, minor and revision with dots, so 2, 1 and 0 give "2.1.0", and the other version
 * texts are built on it.
 */
#include "ui/logic/program_info.h"

#include "engine/messages.h"
#include "ui/logic/program_version.h"

namespace ui_logic {
namespace {

constexpr const char* kReleaseDate = "September 2012";

}  // namespace

std::string ProgramVersion() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

std::string SplashVersion() { return "Version " + ProgramVersion(); }

std::string LegalNotice() { return kLegalNotice; }

std::string AboutCaption() { return std::string("About ") + messages::kProgramTitle; }

std::string AboutProgramName() {
    return std::string(messages::kProgramTitle) + " " + ProgramVersion() + "\n" + kReleaseDate;
}

}  // namespace ui_logic
