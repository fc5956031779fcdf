#pragma once
// The help file and the tips and about windows as tests see them: what was opened, in order. The
// help file records the anchor a command opens: "contents" or the topic's number.

#include <string>
#include <vector>

#include "control/ports/tips_and_about_windows.h"
#include "engine/ports/help_file.h"

namespace test_support {

class RecordingHelpFile final : public ports::HelpFile {
public:
    RecordingHelpFile() { ports::installHelpFile(this); }
    ~RecordingHelpFile() override { ports::installHelpFile(nullptr); }
    RecordingHelpFile(const RecordingHelpFile&) = delete;
    RecordingHelpFile& operator=(const RecordingHelpFile&) = delete;

    void showContents() override { opened.emplace_back("contents"); }
    void showTopic(int topic) override { opened.push_back(std::to_string(topic)); }
    std::vector<std::string> opened;
};

class RecordingTipsAndAbout final : public ports::TipsAndAboutWindows {
public:
    RecordingTipsAndAbout() { ports::installTipsAndAboutWindows(this); }
    ~RecordingTipsAndAbout() override { ports::installTipsAndAboutWindows(nullptr); }
    RecordingTipsAndAbout(const RecordingTipsAndAbout&) = delete;
    RecordingTipsAndAbout& operator=(const RecordingTipsAndAbout&) = delete;

    void showTips() override { shown.emplace_back("tips"); }
    void showAbout() override { shown.emplace_back("about"); }
    std::vector<std::string> shown;
};

}  // namespace test_support
