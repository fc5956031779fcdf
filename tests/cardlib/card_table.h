#pragma once
// A test fixture: the in-memory card set on a fresh window, checked for leaked contexts and
// bitmaps afterwards. Animations run without waiting.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/cardlib/test_card_set.h"

namespace cardtest {

class CardTable : public ::testing::Test {
protected:
    explicit CardTable(CardSetShape shape = {}) { cards_.emplace(shape); }

    // Starts again with a fresh card set and window.
    void restart(CardSetShape shape = {}) {
        cards_.reset();
        cards_.emplace(shape);
    }

    void SetUp() override { platform::setHeadlessSleepWaits(false); }

    void TearDown() override {
        cards_.reset();
        platform::setHeadlessSleepWaits(true);
        const platform::ObjectCounts after = platform::objectCounts();
        EXPECT_EQ(after.contexts, before_.contexts) << "a drawing context was not released";
        EXPECT_EQ(after.bitmaps, before_.bitmaps) << "a bitmap was not deleted";
    }

    std::int32_t window() const { return cards_->window(); }
    platform::Surface& screen() const { return cards_->screen(); }
    Pixel pixel(int x, int y) const { return screen().at(x, y); }
    int cardWidth() const { return cards_->shape().cardWidth; }
    int cardHeight() const { return cards_->shape().cardHeight; }

    // Every pixel of the card-sized rectangle at (x, y) is colour, except the four corners,
    // which must show what under gives for them.
    void expectPicture(int x, int y, Pixel colour, const std::function<Pixel(int, int)>& under = tableColour) const {
        for (int dy = 0; dy < cardHeight(); ++dy)
            for (int dx = 0; dx < cardWidth(); ++dx) {
                const Pixel expected = cards_->isCorner(dx, dy) ? under(x + dx, y + dy) : colour;
                ASSERT_EQ(pixel(x + dx, y + dy), expected) << "at (" << x + dx << ", " << y + dy << ")";
            }
    }

    bool showsOnlyTable() const {
        for (int y = 0; y < screen().height(); ++y)
            for (int x = 0; x < screen().width(); ++x)
                if (pixel(x, y) != tableColour(x, y)) return false;
        return true;
    }

private:
    platform::ObjectCounts before_ = platform::objectCounts();
    std::optional<TestCardSet> cards_;
};

}  // namespace cardtest
