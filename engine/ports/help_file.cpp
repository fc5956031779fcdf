/*
 * Hands the logic the installed help viewer, or a fallback that ignores every request until
 * installHelpFile supplies one.
 */
#include "engine/ports/help_file.h"

namespace ports {
namespace {

class NoHelpFile final : public HelpFile {
public:
    void showContents() override {}
    void showTopic(int) override {}
};

NoHelpFile fallback;
HelpFile* installed = nullptr;

}  // namespace

HelpFile& helpFile() { return installed ? *installed : fallback; }
void installHelpFile(HelpFile* viewer) { installed = viewer; }

}  // namespace ports
