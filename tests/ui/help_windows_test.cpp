// The help viewer, the help centre, the tips, splash and about windows, and how the selection
// window, the wizard and start-up reach them; and the frames of the dialogs. On the offscreen
// platform, over the real engine and the help and tips files the build made.

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/program_folder.h"
#include "persist/ini_file.h"
#include "tests/support/recording_help.h"
#include "tests/ui/colourfulness.h"
#include "tests/ui/shell_window_fixture.h"
#include "ui/about_dialog.h"
#include "ui/dialog_frame.h"
#include "ui/help_centre_dialog.h"
#include "ui/help_viewer.h"
#include "ui/help_windows.h"
#include "ui/input_box.h"
#include "ui/message_box.h"
#include "ui/select_game_dialog.h"
#include "ui/selection_window.h"
#include "ui/splash_window.h"
#include "ui/tips_dialog.h"
#include "ui/wizard_dialog.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ui_test::colourfulness;
using ui_test::ShellWindowTest;
using wizard::NavButton;

namespace fs = std::filesystem;

// Points start-up at the help file the build made. It also copies the built tips file into the
// test's program folder, so a test may delete or read that copy without touching the build's file.
class HelpWindowsTest : public ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        control::startupState().HelpFile = (program_folder::executableFolder() / "Pellmara.hlp").string();
        fs::copy_file(program_folder::executableFolder() / "krvtips.dat", programFolder() / "krvtips.dat");
    }

    // The player's settings live under the section "Nameless", with each key prefixed by the
    // player's name. "<missing>" shows that a key was never written.
    static std::string stored(const std::string& key) {
        return persist::ReadIniValue(persist::playerState().IniFilePath, "Nameless", "Nameless" + key, "<missing>");
    }
    static void store(const std::string& key, const std::string& value) {
        persist::WriteIniValue(persist::playerState().IniFilePath, "Nameless", "Nameless" + key, value);
    }
    static std::string tipLine(int tip) {
        std::ifstream tips(program_folder::executableFolder() / "krvtips.dat");
        std::string line;
        for (int n = 1; n <= tip; ++n) std::getline(tips, line);
        return line;
    }
};

// ---- The selection window and the wizard ---------------------------------------------------

class HelpCommandsTest : public HelpWindowsTest {
protected:
    QAction* menuItem(const QString& menu, const QString& item) const {
        return menuItemOf(selectionWindow, menu, item);
    }
    // The toolbar's button, or the small button below it, of that tooltip.
    QAction* toolbarButton(const QString& tooltip) const {
        // Searches only the toolbar named "tbToolbar". It returns nullptr when no action has that
        // tooltip, which the callers assert against before use.
        for (QAction* action : selectionWindow.findChild<QToolBar*>("tbToolbar")->actions())
            if (action->toolTip() == tooltip) return action;
        return nullptr;
    }
    QAction* smallButton(const QString& tooltip) const {
        // The small buttons are tool buttons anywhere under the central widget. It returns the
        // action a button triggers, or nullptr when no tooltip matches.
        for (QToolButton* button : selectionWindow.centralWidget()->findChildren<QToolButton*>())
            if (button->toolTip() == tooltip) return button->defaultAction();
        return nullptr;
    }

    ui::SelectionWindow selectionWindow;
    test_support::RecordingHelpFile help;
    test_support::RecordingTipsAndAbout windows;
};

// General Help and the small Help button both open the contents. Tips, the About item and the
// small About button show their windows, so "about" is recorded twice. Each action is checked for
// being present and enabled before it is triggered.
TEST_F(HelpCommandsTest, TheSelectionWindowsHelpMenuAndSmallButtonsOpenTheHelpTipsAndAbout) {
    const struct {
        QAction* action;
        const char* shortcut;
    } items[] = {
        {menuItem("&Help", "&General Help"), "F1"},
        {menuItem("&Help", "&Tips"), "F2"},
        {menuItem("&Help", "About"), "F3"},
        {smallButton("Help"), ""},
        {smallButton("About"), ""},
    };
    for (const auto& item : items) {
        ASSERT_NE(item.action, nullptr);
        EXPECT_TRUE(item.action->isEnabled()) << item.action->text().toStdString();
        EXPECT_EQ(item.action->shortcut(), QKeySequence(item.shortcut));
        item.action->trigger();
    }
    EXPECT_THAT(help.opened, ElementsAre("contents", "contents"));
    EXPECT_THAT(windows.shown, ElementsAre("tips", "about", "about"));
}

// The dialog is rejected as soon as it shows, so that trigger returns and shown can be checked.
TEST_F(HelpCommandsTest, TheToolbarsHelpButtonShowsTheHelpCentre) {
    bool shown = false;
    whenShown<ui::HelpCentreDialog>([&shown](ui::HelpCentreDialog& d) {
        shown = true;
        d.reject();
    });
    QAction* button = toolbarButton("Help");
    ASSERT_NE(button, nullptr);
    button->trigger();
    EXPECT_TRUE(shown);
}

// The order matters: Help on the first step opens "9020", and after two Next clicks Help opens
// "9022".
TEST_F(HelpCommandsTest, TheWizardsHelpButtonAndF1OpenTheRulesOfTheStepShown) {
    ui::WizardDialog wizard;
    wizard.show();
    EXPECT_EQ(wizard.navButton(NavButton::Help)->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::mouseClick(wizard.navButton(NavButton::Help), Qt::LeftButton);
    QTest::mouseClick(wizard.navButton(NavButton::Next), Qt::LeftButton);
    QTest::mouseClick(wizard.navButton(NavButton::Next), Qt::LeftButton);
    QTest::mouseClick(wizard.navButton(NavButton::Help), Qt::LeftButton);
    EXPECT_THAT(help.opened, ElementsAre("9020", "9022"));
}

// ---- The help viewer -----------------------------------------------------------------------

class HelpViewerTest : public HelpWindowsTest {
protected:
    QString source() const { return viewer.browser()->source().toString(); }
    QString text() const { return viewer.browser()->toPlainText(); }

    ui::HelpViewer viewer;
};

// A topic's number is looked up as an anchor. 1101 is its own page, and 9022 opens page 9020
// scrolled to it. Only that page's text is present. Back returns to the earlier page. An unknown
// number falls back to the contents without any message.
TEST_F(HelpViewerTest, ATopicShowsItsPageScrolledToItAndTheReaderGoesBackAndForth) {
    viewer.showTopic(1101);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(source(), "help:1101#1101");
    EXPECT_THAT(text().toStdString(), HasSubstr("Build down in alternating colours"));
    EXPECT_THAT(text().toStdString(), ::testing::Not(HasSubstr("Ten short columns")));  // one page at a time

    viewer.showTopic(9022);
    EXPECT_EQ(source(), "help:9020#9022");
    EXPECT_THAT(text().toStdString(), HasSubstr("Step 2"));
    viewer.browser()->backward();
    EXPECT_EQ(source(), "help:1101#1101");

    viewer.showTopic(4242);  // no such topic: the contents
    EXPECT_EQ(source(), "help:contents#contents");
    viewer.showContents();
    EXPECT_THAT(text().toStdString(), HasSubstr("Rules of each game"));
    EXPECT_TRUE(messages.shown.empty());
}

// Topic 2006's page holds a link already rewritten as a help link. Following it loads the page of
// anchor 1104.
TEST_F(HelpViewerTest, ALinkLeadsToThePageOfItsAnchor) {
    viewer.showTopic(2006);
    const QString page = viewer.browser()->toHtml();
    ASSERT_TRUE(page.contains("help:1104#1104")) << page.toStdString();
    viewer.browser()->setSource(QUrl("help:1104#1104"));
    EXPECT_THAT(text().toStdString(), HasSubstr("Penguin"));
}

// The single shot runs only once exec's event loop is going, so the viewer opens while the modal
// dialog is active and becomes application modal. Closing the viewer and rejecting the dialog ends
// exec. Opened later with no modal window, the viewer is not modal.
TEST_F(HelpViewerTest, OpenedFromAModalWindowItIsModalToBeReadThere) {
    QDialog modal;
    QTimer::singleShot(0, [&] {
        viewer.showTopic(9020);
        EXPECT_EQ(viewer.windowModality(), Qt::ApplicationModal);
        viewer.close();
        modal.reject();
    });
    modal.exec();
    viewer.showTopic(1101);
    EXPECT_EQ(viewer.windowModality(), Qt::NonModal);
}

// With no file at the configured path, the viewer stays hidden and exactly one message is shown,
// naming the file.
TEST_F(HelpViewerTest, AMissingFileIsReported) {
    control::startupState().HelpFile = (root() / "nowhere" / "Pellmara.hlp").string();
    viewer.showContents();
    EXPECT_FALSE(viewer.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_THAT(messages.shown[0].first, HasSubstr("Pellmara.hlp"));
}

// ---- The help centre -----------------------------------------------------------------------

TEST_F(HelpWindowsTest, TheHelpCentresEntriesOpenTheirTopicsAndTurnColourAboutClosesItFirst) {
    // The checks run while the centre is open. Credits opens 9050 and turns the button's text to
    // that colour. Tips leaves the centre open. Unticking the box is stored as "False" when the
    // centre closes. About closes the centre first, so the about window is recorded after the tips
    // window.
    test_support::RecordingHelpFile help;
    test_support::RecordingTipsAndAbout windows;
    whenShown<ui::HelpCentreDialog>([&](ui::HelpCentreDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Pellmara Help Center");
        EXPECT_TRUE(d.showAtStartBox()->isChecked());
        EXPECT_EQ(d.showAtStartBox()->text(), "Show this screen each time Pellmara starts.");
        QPushButton* credits = d.entryButton(ui_logic::HelpCentreEntry::Credits);
        EXPECT_EQ(credits->text(), "Credits");
        QTest::mouseClick(credits, Qt::LeftButton);
        EXPECT_THAT(credits->styleSheet().toStdString(), HasSubstr("#c000c0"));
        QTest::mouseClick(d.entryButton(ui_logic::HelpCentreEntry::Tips), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        d.showAtStartBox()->click();
        QTest::mouseClick(d.entryButton(ui_logic::HelpCentreEntry::About), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    ui::ShowHelpCentre(nullptr);
    EXPECT_THAT(help.opened, ElementsAre("9050"));
    EXPECT_THAT(windows.shown, ElementsAre("tips", "about"));
    EXPECT_EQ(stored("ShowHelp"), "False");
}

// ---- The tips, about and splash windows ----------------------------------------------------

TEST_F(HelpWindowsTest, TheTipsWindowShowsTheNextTipAndRemembersWhereItStopped) {
    // The dialog starts at the stored tip 44. Next moves to tip 1 here, and closing stores 2 as
    // the tip to resume at. The box starts unticked, and ticking it stores "1".
    store("CurTip", "44");
    whenShown<ui::TipsDialog>([](ui::TipsDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Pellmara Tip");
        EXPECT_EQ(d.tipBox()->text().toStdString(), tipLine(44));
        EXPECT_FALSE(d.showAtStartBox()->isChecked());
        EXPECT_EQ(d.nextButton()->text(), "&Next Tip");
        QTest::mouseClick(d.nextButton(), Qt::LeftButton);
        EXPECT_EQ(d.tipBox()->text().toStdString(), tipLine(1));
        d.showAtStartBox()->click();
        QTest::mouseClick(d.closeButton(), Qt::LeftButton);
    });
    ui::TipsDialog().exec();
    EXPECT_EQ(stored("CurTip"), "2");
    EXPECT_EQ(stored("ShowTips"), "1");
}

// The timer looks for an active modal window once an event loop runs. exec returns Rejected
// without showing anything, and processEvents lets the timer fire even if exec never ran a loop.
// So shown stays false.
TEST_F(HelpWindowsTest, WithoutItsFileTheTipsWindowDoesNotShow) {
    fs::remove(programFolder() / "krvtips.dat");
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        shown = QApplication::activeModalWidget() != nullptr;
        if (shown) QApplication::activeModalWidget()->close();
    });
    EXPECT_EQ(ui::TipsDialog().exec(), QDialog::Rejected);
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

// The label holds the name, the version and the date on two lines. The system information button
// stays hidden once the dialog shows.
TEST_F(HelpWindowsTest, TheAboutWindowNamesTheProgramItsVersionAndDate) {
    ui::AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "About Pellmara");
    EXPECT_EQ(about.titleLabel()->text(), "Pellmara 3.1.0\nSeptember 2012");
    about.show();
    EXPECT_FALSE(about.systemInfoButton()->isVisible());
}

TEST_F(HelpWindowsTest, TheSplashIsABorderlessWindowOnTopWithTheVersionAndLegalNotice) {
    ui::SplashWindow splash;
    EXPECT_EQ(splash.versionLabel()->text(), "Version 3.1.0");
    EXPECT_THAT(splash.noticeLabel()->text().toStdString(), HasSubstr("Copyright"));
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Counts the top-level splash windows that are visible, adding each test result as 0 or 1.
TEST_F(HelpWindowsTest, TheSplashShownAtStartUpClosesBeforeANameIsAskedFor) {
    const auto splashes = [] {
        int shown = 0;
        for (const QWidget* top : QApplication::topLevelWidgets())
            shown += qobject_cast<const ui::SplashWindow*>(top) && top->isVisible();
        return shown;
    };
    // With the help windows alive, the start-up hook shows one splash, and the player hook that
    // runs before a name is asked for hides it again.
    ui::HelpWindows helpWindows;
    control::startupHooks().ShowSplash();
    EXPECT_EQ(splashes(), 1);
    persist::playerHooks().CloseSplash();
    EXPECT_EQ(splashes(), 0);
}

// Start-up runs modal windows one after another. The timer closes whichever is active every 10 ms
// and notes its class, so Main can return. Storing ShowTips as "1" makes the tips follow the help
// centre, which shows by default.
TEST_F(HelpWindowsTest, StartUpShowsTheHelpCentreAndTheTipsAsThePlayerAsks) {
    ui::HelpWindows helpWindows;
    ui::SelectionWindow selectionWindow;
    ports::installSelectionWindow(&selectionWindow);
    store("ShowTips", "1");
    // Closes each modal window start-up shows, noting its kind.
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown << modal->metaObject()->className();
            modal->close();
        }
    });
    closer.start(10);
    ASSERT_TRUE(control::Main(""));
    EXPECT_EQ(shown, (QStringList{"ui::HelpCentreDialog", "ui::TipsDialog"}));
    ports::installSelectionWindow(nullptr);
}

// ---- Dialog frames and toolbars ------------------------------------------------------------

TEST_F(HelpCommandsTest, ADisabledToolbarButtonIsDrawnInGrey) {
    // The toolbar button's picture must lose its colour once its action is disabled. Colourfulness
    // is measured on a grab of the button before and after.
    selectionWindow.showWindow();
    QToolBar* toolbar = selectionWindow.findChild<QToolBar*>("tbToolbar");
    QAction* random = toolbarButton("Select a game at random");
    ASSERT_NE(random, nullptr);
    QWidget* button = toolbar->widgetForAction(random);
    EXPECT_GT(colourfulness(button->grab().toImage()), 64);  // the die's red spots
    random->setEnabled(false);
    EXPECT_LT(colourfulness(button->grab().toImage()), 8);
}

// CustomizeWindowHint is required because without it the window system applies its default title
// bar buttons whatever the other hints say.
bool withoutMinimiseOrMaximise(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    return flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
           !flags.testFlag(Qt::WindowMaximizeButtonHint);
}

// The message box and input box are checked while shown, since only then is their width known.
// Each must be wide enough for its whole title. The rejected input box answers nullopt. The other
// dialogs are only built, and just their flags are checked.
TEST_F(HelpWindowsTest, DialogsHaveNoMinimiseOrMaximiseButtonAndShowTheirWholeTitle) {
    whenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(withoutMinimiseOrMaximise(box));
        EXPECT_GE(box.width(), ui::TitleWidth(box.windowTitle()));
        box.accept();
    });
    ui::QtMessageBox().show("There must be at least one player.", "Please Enter a Player Name", ports::Buttons::Ok,
                            ports::Icon::None);

    whenShown<QInputDialog>([](QInputDialog& box) {
        EXPECT_TRUE(withoutMinimiseOrMaximise(box));
        EXPECT_GE(box.width(), ui::TitleWidth(box.windowTitle()));
        box.reject();
    });
    EXPECT_EQ(ui::QtInputBox().ask("Enter a name for the new tour", "Create New Tour"), std::nullopt);

    // The game selection dialog is built over a selection box for game 1.
    control::SelectGameBox box(1);
    const ui::SelectGameDialog selectGameDialog(box);
    const ui::HelpCentreDialog helpCentre;
    const ui::TipsDialog tips;
    const ui::AboutDialog about;
    const ui::HelpViewer viewer;
    for (const QWidget* dialog :
         std::initializer_list<const QWidget*>{&selectGameDialog, &helpCentre, &tips, &about, &viewer})
        EXPECT_TRUE(withoutMinimiseOrMaximise(*dialog)) << dialog->metaObject()->className();
}

}  // namespace
