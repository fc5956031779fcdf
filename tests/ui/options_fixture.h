#pragma once
// The options dialog's logic over the real engine and card library, in a private home with one
// player, Nameless, whose records hold the games' default backgrounds; pictures, colours and
// files come from scripts.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "control/ports/file_dialog.h"
#include "persist/data_folder.h"
#include "tests/control/control_fixture.h"
#include "tests/ui/test_pictures.h"
#include "ui/logic/backgrounds.h"
#include "ui/logic/options_form.h"
#include "ui/logic/ports/colour_dialog.h"

namespace ui_test {

class ScriptedColourDialog final : public ports::ColourDialog {
public:
    std::optional<std::int32_t> choose(std::int32_t current) override {
        started.push_back(current);
        if (answers.empty()) return std::nullopt;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::int32_t>> answers;
    std::vector<std::int32_t> started;  // the colour each showing started from
};

class ScriptedFileDialog final : public ports::FileDialog {
public:
    std::optional<std::string> saveFile(const std::vector<ports::FileFilter>&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const std::vector<ports::FileFilter>&, const std::string& folder) override {
        folders.push_back(folder);
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<std::string> folders;  // where each showing started
};

class OptionsTest : public control_test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ui_logic::ConnectBackgroundsToStatistics();
        ui_logic::backgroundState() = {};
        ui_logic::ResetBackgrounds();
        // The player's records were made before the backgrounds were connected.
        std::filesystem::remove(persist::StatisticsFile(player().Name));
        persist::CreateStatsFile(1);
        player().Stats = true;
        ports::installPictureLoader(&loader);
        ports::installColourDialog(&colours);
        ports::installFileDialog(&files);
    }

    void TearDown() override {
        ports::installPictureLoader(nullptr);
        ports::installColourDialog(nullptr);
        ports::installFileDialog(nullptr);
        ControlTest::TearDown();
    }

    // The position of the games list's entry of that text; -1 for none.
    int entryOf(const std::string& text) {
        const auto& entries = form.Backgrounds().Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Text == text) return static_cast<int>(i);
        return -1;
    }

    FakePictureLoader loader;
    ScriptedColourDialog colours;
    ScriptedFileDialog files;
    ui_logic::OptionsForm form;
};

}  // namespace ui_test
