// The help file: how the viewer reads it as pages, and that the file the build puts together has
// a page for every topic the program opens, with links that all lead somewhere.

#include "ui/logic/help_pages.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/program_folder.h"
#include "tests/control/control_fixture.h"
#include "tests/support/recording_help.h"
#include "ui/logic/help_centre.h"
#include "wizard/wizard_form.h"

namespace ui_logic {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Three sections. The first is a contents page with one link to an anchor on another page and one
// to an anchor that exists nowhere. The second is page "9020", which holds a second anchor,
// "9022". The third has no anchor and so forms no page. The style in the head must reach every
// page cut out of the document.
constexpr const char* kDocument = R"(<!DOCTYPE html><html><head><title>T</title><style>h1 { color: red; }</style></head>
<body>
<section><h1><a name="contents">Contents</a></h1><a href="#9022">Step 2</a>, <a href="#nowhere">lost</a></section>
<section><h1><a name="9020">Designed</a></h1><h2><a name="9022">Step 2</a></h2><a href="#contents">back</a></section>
<section><p>A page without anchors is no page.</p></section>
</body></html>)";

// Find answers with the page and the anchor. The page is named by the first anchor of the section
// holding the anchor, so "9022" lies on "9020". An anchor that appears nowhere gives nullopt.
// HelpLink joins the two as "help:" page "#" anchor.
TEST(HelpPages, AnAnchorIsFoundOnItsPageNamedByThePagesFirstAnchor) {
    const HelpPages pages(kDocument);
    EXPECT_EQ(pages.Find("9022"), (HelpPlace{"9020", "9022"}));
    EXPECT_EQ(pages.Find("contents"), (HelpPlace{"contents", "contents"}));
    EXPECT_EQ(pages.Find("9021"), std::nullopt);
    EXPECT_EQ(HelpLink({"9020", "9022"}), "help:9020#9022");
}

// A page keeps the file's head and only its own section. A link whose anchor is found is rewritten
// as a help link to that anchor's page. An unknown anchor's link stays as written. Asking for an
// inner anchor such as "9022" gives no page, and an unreadable file gives no pages at all.
TEST(HelpPages, APageStandsAloneUnderTheFilesHeadWithItsLinksLeadingToOtherPages) {
    const HelpPages pages(kDocument);
    const auto contents = pages.PageDocument("contents");
    ASSERT_TRUE(contents);
    EXPECT_THAT(*contents, HasSubstr("<style>h1 { color: red; }</style>"));
    EXPECT_THAT(*contents, HasSubstr(R"(<a href="help:9020#9022">Step 2</a>)"));
    EXPECT_THAT(*contents, HasSubstr(R"(<a href="#nowhere">lost</a>)"));  // left as it was
    EXPECT_THAT(*contents, Not(HasSubstr("Designed")));
    EXPECT_THAT(*pages.PageDocument("9020"), HasSubstr(R"(<a href="help:contents#contents">back</a>)"));
    EXPECT_EQ(pages.PageDocument("9022"), std::nullopt);  // an anchor, not a page
    EXPECT_EQ(HelpPages::Read("/nonexistent/Pellmara.hlp"), std::nullopt);
}

// The help file the build put into the program folder.
class ShippedHelpFile : public control_test::ControlTest {
protected:
    // Reads the help file beside the executable as one string, in binary so its bytes are compared
    // as stored.
    static std::string text() {
        std::ifstream file(program_folder::executableFolder() / "Pellmara.hlp", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    test_support::RecordingHelpFile help;
};

// Collects every anchor the program asks for: How to Play on each built-in game, Contents, the
// wizard's Help on every step, and every help centre entry. The expected count adds 5 for the
// centre, since only its five topic entries open help; Tips, About and Play open none.
TEST_F(ShippedHelpFile, EveryTopicTheProgramOpensIsThere) {
    // How to Play on each built-in game names that game in the page's title.
    std::vector<std::pair<std::string, std::string>> gamePages;  // anchor, game
    for (int game = 1; game <= engine::BuiltInGameCount; ++game) {
        openGame(game);
        control::RunGameCommand(control::GameCommand::HowToPlay);
        control::CloseGameWindow();
        ASSERT_FALSE(help.opened.empty());
        // The anchor just opened for this game is paired with the game's catalogue name, indexed
        // by game number.
        gamePages.emplace_back(help.opened.back(), engine::catalogue().GameNames[static_cast<std::size_t>(game)]);
    }
    control::RunGameCommand(control::GameCommand::Contents);
    wizard::WizardForm wizard;
    // Help is asked on the step shown, then Next moves on, so each step is asked once.
    for (int step = 0; step < wizard::kWizardSteps; ++step, wizard.Next()) wizard.Help();
    for (int entry = 0; entry < kHelpCentreEntryCount; ++entry)
        HelpCentre().Choose(static_cast<HelpCentreEntry>(entry));

    const HelpPages pages(text());
    ASSERT_EQ(help.opened.size(), static_cast<std::size_t>(engine::BuiltInGameCount + 1 + wizard::kWizardSteps + 5))
        << ::testing::PrintToString(help.opened);
    for (const std::string& anchor : help.opened) EXPECT_TRUE(pages.Find(anchor)) << anchor;
    // Each game's anchor must be the heading that ends the page title and carry the game's name,
    // so its page is titled with that game.
    for (const auto& [anchor, game] : gamePages) {
        const auto place = pages.Find(anchor);
        ASSERT_TRUE(place) << game;
        EXPECT_THAT(*pages.PageDocument(place->Page), HasSubstr(R"(<a name=")" + anchor + R"(">)" + game + "</a></h1>"));
    }
}

// Every in-file link, found in the raw text, must name an anchor Find knows. More than 50 links
// must be seen, so a regex that matched nothing cannot pass. The anchor names are sorted, and
// adjacent_find finding no equal neighbours shows that each anchor is named once.
TEST_F(ShippedHelpFile, EveryLinkLeadsToAPlaceAndEveryAnchorIsNamedOnce) {
    const std::string document = text();
    const HelpPages pages(document);
    const std::regex link(R"re(href="#([^"]+)")re");
    int links = 0;
    for (auto found = std::sregex_iterator(document.begin(), document.end(), link); found != std::sregex_iterator();
         ++found, ++links)
        EXPECT_TRUE(pages.Find((*found)[1].str())) << (*found)[1];
    EXPECT_GT(links, 50);

    const std::regex anchor(R"re(<a name="([^"]+)")re");
    std::vector<std::string> anchors;
    for (auto found = std::sregex_iterator(document.begin(), document.end(), anchor); found != std::sregex_iterator();
         ++found)
        anchors.push_back((*found)[1]);
    std::sort(anchors.begin(), anchors.end());
    EXPECT_EQ(std::adjacent_find(anchors.begin(), anchors.end()), anchors.end());
}

}  // namespace
}  // namespace ui_logic
