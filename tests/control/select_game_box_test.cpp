// The number box of the Select Game window.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/deal.h"
#include "control/select_game_box.h"

namespace {

using control::SelectGameBox;

TEST(SelectGameBox, StartsWithTheCurrentNumberSelected) {
    // Built from the current game number, which starts out selected and named in the Play caption.
    const SelectGameBox box(164);
    EXPECT_EQ(box.text(), "164");
    EXPECT_TRUE(box.textSelected());
    EXPECT_EQ(box.playCaption(), "&Play #164");
    EXPECT_EQ(box.play(), 164);
}

TEST(SelectGameBox, KeepsOnlyWholeNumbers) {
    struct Case {
        const char* typed;
        const char* kept;
        bool selected;
    };
    // Only text that reads as a whole number fitting in 32 bits is kept, negatives included.
    // Anything else brings back the previous text, 164, selected. 2147483648 is one past the
    // largest value.
    const Case cases[] = {
        {"1234", "1234", false},
        {"0", "0", false},
        {"-5", "-5", false},
        {"2147483647", "2147483647", false},
        {"", "164", true},
        {"12a", "164", true},
        {"-", "164", true},
        {"2147483648", "164", true},
        {"12345678901", "164", true},  // longer than the box
    };
    for (const Case& c : cases) {
        SelectGameBox box(164);
        box.edit(c.typed);
        EXPECT_EQ(box.text(), c.kept) << '"' << c.typed << '"';
        EXPECT_EQ(box.textSelected(), c.selected) << '"' << c.typed << '"';
        EXPECT_EQ(box.playCaption(), std::string("&Play #") + c.kept) << '"' << c.typed << '"';
    }
}

TEST(SelectGameBox, TheButtonsWrapAroundTheRangeOfGameNumbers) {
    struct Case {
        const char* from;
        void (SelectGameBox::*button)();
        const char* to;
    };
    // Increase goes up by one and wraps from 2147483647 to 0. Decrease goes down by one, but from
    // 1, 0 or any negative number it wraps to 2147483647.
    const Case cases[] = {
        {"5", &SelectGameBox::increase, "6"},
        {"2147483647", &SelectGameBox::increase, "0"},
        {"-5", &SelectGameBox::increase, "-4"},
        {"7", &SelectGameBox::decrease, "6"},
        {"1", &SelectGameBox::decrease, "2147483647"},
        {"0", &SelectGameBox::decrease, "2147483647"},
        {"-5", &SelectGameBox::decrease, "2147483647"},
    };
    for (const Case& c : cases) {
        SelectGameBox box(164);
        box.edit(c.from);
        (box.*c.button)();
        EXPECT_EQ(box.text(), c.to) << c.from;
        EXPECT_EQ(box.playCaption(), std::string("&Play #") + c.to) << c.from;
    }
}

TEST(SelectGameBox, TheRandomButtonDrawsFromTheDealGeneratorAsItStands) {
    // Seeding the same way before both draws shows that Random takes the next number from the
    // shared deal generator.
    engine::SeedShuffle(4242);
    const std::optional<std::int32_t> expected = engine::RandomGameNumber();
    ASSERT_TRUE(expected);
    engine::SeedShuffle(4242);
    SelectGameBox box(164);
    box.random();
    EXPECT_EQ(box.text(), std::to_string(*expected));
}

TEST(SelectGameBox, PlayIgnoresNegativeNumbers) {
    SelectGameBox box(164);
    // A negative number gives nothing to play, while 0 is playable.
    box.edit("-5");
    EXPECT_EQ(box.play(), std::nullopt);
    box.edit("0");
    EXPECT_EQ(box.play(), 0);
}

}  // namespace
