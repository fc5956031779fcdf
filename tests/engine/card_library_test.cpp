/*
 * Checks that the card library is bound from beside the test executable, and that both a missing
 * library and a failed initialisation end the process with exit code 1 after showing a titled
 * message. The death tests install a message box that writes each message to standard error, where
 * EXPECT_EXIT matches it against a pattern.
 */
#include "engine/card_library.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/ports/message_box.h"
#include "control/startup.h"

namespace {

// Prints what it was shown, so a death test can read it from standard error.
class PrintingMessageBox final : public ports::MessageBox {
public:
    // Writes "[title] text" to standard error and answers Ok, so the patterns below match on the
    // title in brackets.
    ports::Answer show(const std::string& text, const std::string& title, ports::Buttons, ports::Icon) override {
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
        return ports::Answer::Ok;
    }
};

TEST(CardLibraryBinding, BindsTheLibraryBesideTheExecutable) {
    EXPECT_EQ(cardlib::GetLibraryVersion(), 257);
    EXPECT_EQ(cardlib::GetCardSuit(27), 3);
}

TEST(CardLibraryBindingDeathTest, AMissingLibraryEndsTheProgramWithAMessage) {
    // The threadsafe style runs the death test in a freshly started copy of the test program
    // rather than a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The binding is pointed at a path that does not exist, and the next library call must show
    // the message and exit with code 1.
    EXPECT_EXIT(
        {
            PrintingMessageBox box;
            ports::installMessageBox(&box);
            cardlib::setLibraryPath("/nonexistent/libdexlin.so");
            cardlib::GetCardWidth();
        },
        ::testing::ExitedWithCode(1),
        "\\[Pellmara\\] Could not find Dexlin\\.dll\\.  You may need to reinstall\\.");
}

TEST(CardLibraryBindingDeathTest, AFailedInitialisationEndsTheProgramWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A window handle of zero makes initialisation fail, which must also show a message and exit
    // with code 1.
    EXPECT_EXIT(
        {
            PrintingMessageBox box;
            ports::installMessageBox(&box);
            control::InitialiseLibrary(0);  // no such window
        },
        ::testing::ExitedWithCode(1), "\\[Pellmara\\] There is a problem running the game\\.");
}

}  // namespace
