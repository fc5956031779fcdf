/*
 * Holds the Select Game box's text and whether all of it is selected; edits and buttons rewrite
 * the text, and play() reads the number back from it, so the text is the only number kept.
 */
#include "control/select_game_box.h"

#include <limits>

#include "engine/deal.h"
#include "persist/text.h"

namespace control {
namespace {

constexpr std::int32_t kLargestGameNumber = std::numeric_limits<std::int32_t>::max();

}  // namespace

SelectGameBox::SelectGameBox(std::int32_t currentGameNumber)
    : current_(currentGameNumber), text_(std::to_string(currentGameNumber)) {}

void SelectGameBox::edit(std::string_view typed) {
    // Text over 10 characters or not parsing as an integer is replaced by the current game number,
    // selected; e.g. "12a" brings it back.
    if (typed.size() <= kMaxLength && persist::ParseInteger(typed)) {
        text_ = typed;
        selected_ = false;
        return;
    }
    text_ = std::to_string(current_);
    selected_ = true;
}

void SelectGameBox::increase() {
    const auto number = persist::ParseInteger(text_);
    setNumber(!number || *number == kLargestGameNumber ? 0 : *number + 1);
}

void SelectGameBox::decrease() {
    const auto number = persist::ParseInteger(text_);
    // Text that does not parse, or a number of 1 or below, wraps to 2147483647.
    setNumber(!number || *number <= 1 ? kLargestGameNumber : *number - 1);
}

void SelectGameBox::random() { setNumber(engine::RandomGameNumber().value_or(0)); }

std::optional<std::int32_t> SelectGameBox::play() const {
    const auto number = persist::ParseInteger(text_);
    if (!number || *number < 0) return std::nullopt;
    return number;
}

void SelectGameBox::setNumber(std::int32_t number) {
    text_ = std::to_string(number);
    selected_ = false;
}

}  // namespace control
