/*
 * Shows the current card set's backs in a window of their own while keeping the card library's
 * state for an open game. The constructor saves the records of cards 1 to 217 and the table before
 * it loads the player's card set, then works out where each back goes. Paint deals each back face
 * down as card CardOf(back), Click moves the box by hit-testing with InitDrag, and Close writes
 * the choice. The destructor removes the dealt backs and writes the saved records and table back.
 * When a game window is open, it also reloads that game's card set and repaints the window.
 */
#include "ui/logic/card_back_chooser.h"

#include <algorithm>

#include "control/game_control.h"
#include "control/startup.h"
#include "engine/card_library.h"
#include "engine/deal.h"
#include "engine/ports/game_window.h"
#include "persist/players.h"

namespace ui_logic {
namespace {

constexpr std::int32_t kLastCardCode = 217;
// Backs are dealt as the cards of the third and fourth decks, which no game deals, so that the
// records and saved pixels of a game's cards stay its own.
constexpr std::int32_t kFirstBackCard = 114;
// Backs are dealt as cards 114 to 217, so at most 104 backs are shown, however many the set holds.
constexpr int kMostBacks = kLastCardCode - kFirstBackCard + 1;

constexpr int kBoxDistance = 10;  // pixels outside the card
constexpr int kBoxLine = 2;
constexpr platform::Pixel kBoxColour = platform::rgb(0, 0, 0);

}  // namespace

int CardSetSizeIndex(std::int32_t cardDeckSize) {
    switch (cardDeckSize) {
        // Size 1 gives small cards and 3 gives large ones; every other value gives standard cards.
        case 1: return control::kSmallCards;
        case 3: return control::kLargeCards;
        default: return control::kStandardCards;
    }
}

std::vector<engine::Point> BackPlaces(int backs, int width, int height, int cardWidth, int cardHeight, int top) {
    std::vector<engine::Point> places;
    if (backs <= 0) return places;
    // The column count is backs / 3 rounded up: 7 backs give 3 columns, filled as rows of 3, 3 and
    // 1.
    const int columns = (backs + 2) / 3;
    // The width left after the cards is shared among columns + 1 gaps, so the outer margins equal
    // the inner gaps. For example, width 800 with 3 columns of 71-pixel cards gives (800 - 213) /
    // 4 = 146.75, rounded to 147.
    const auto across = engine::RoundEven(static_cast<double>(width - columns * cardWidth) / (columns + 1));
    // Four vertical gaps share the height left below top after three card heights. This is always
    // computed for three rows, even when fewer are filled.
    const auto down = engine::RoundEven(static_cast<double>(height - top - 3 * cardHeight) / 4);
    for (int k = 0; k < backs; ++k) {
        // Backs fill each row from left to right before moving down a row.
        const int column = k % columns + 1;
        const int row = k / columns + 1;
        places.push_back({static_cast<std::int32_t>(across * column + (column - 1) * cardWidth),
                          static_cast<std::int32_t>(top + down * row + (row - 1) * cardHeight)});
    }
    return places;
}

CardBackChooser::CardBackChooser(platform::WindowHandle window, platform::Pixel windowColour)
    : window_(window), windowColour_(windowColour), table_(engine::table()) {
    // The card library is initialised with this window only when startup has not yet done so.
    if (control::startupState().LibraryPending) control::InitialiseLibrary(window, kLibraryNotFunctioning);
    // Every record is saved before LoadCardSet changes them; the destructor writes these same
    // fields back for the same codes.
    for (std::int32_t code = 1; code <= kLastCardCode; ++code) {
        kept_.push_back({cardlib::GetCardX(code),
                         cardlib::GetCardY(code),
                         cardlib::GetCardStatus(code),
                         cardlib::GetCardBlocked(code),
                         cardlib::IsCardDisabled(code),
                         {cardlib::GetUser1(code), cardlib::GetUser2(code), cardlib::GetUser3(code),
                          cardlib::GetUser4(code)}});
    }
    control::LoadCardSet(window, CardSetSizeIndex(persist::CurrentPlayer().CardDeckSize));
    cardlib::SetDefaultValues();
    const int backs = std::min(cardlib::GetBackCount(), kMostBacks);
    const std::int32_t stored = persist::ReadCardBack();
    // A stored back outside 1 to backs falls back to 1.
    selected_ = stored < 1 || stored > backs ? 1 : stored;
    const platform::Surface* screen = platform::windowScreen(window);
    // If the window has no screen surface, the places are computed for a window 0 by 0 pixels in
    // size.
    places_ = BackPlaces(backs, screen ? screen->width() : 0, screen ? screen->height() : 0, cardlib::GetCardWidth(),
                         cardlib::GetCardHeight(), engine::table().TopMargin);
}

CardBackChooser::~CardBackChooser() {
    // The dealt backs are removed before the saved records overwrite those card codes.
    for (int back = 1; back <= BackCount(); ++back) cardlib::RemoveCard(0, CardOf(back));
    for (std::int32_t code = 1; code <= kLastCardCode; ++code) {
        const KeptCard& card = kept_[static_cast<std::size_t>(code - 1)];
        cardlib::SetCardX(code, card.X);
        cardlib::SetCardY(code, card.Y);
        cardlib::SetCardStatus(code, card.Status);
        cardlib::AdjustCardBlocked(code, card.Blocked);
        cardlib::SetCardDisabled(code, card.Disabled);
        cardlib::SetUser1(code, card.User[0]);
        cardlib::SetUser2(code, card.User[1]);
        cardlib::SetUser3(code, card.User[2]);
        cardlib::SetUser4(code, card.User[3]);
    }
    engine::table() = table_;
    // An open game gets its card set back at its size, and its window repainted, which saves
    // the pixels under its cards again.
    if (control::controlState().GameWindowOpen) {
        control::LoadCardSetAt(ports::gameWindow().handle(), control::startupState().LoadedCards);
        engine::table() = table_;  // loading set the fanning step again
        platform::clearWindow(ports::gameWindow().handle());
    }
}

// Back 1 is card 114, and back 104 is card 217.
std::int32_t CardBackChooser::CardOf(int back) { return kFirstBackCard + back - 1; }

void CardBackChooser::Paint() {
    platform::Surface* layer = platform::windowBackground(window_);
    if (!layer) return;
    // Filling the background layer and clearing the window wipes the earlier backs and box before
    // everything is dealt again.
    layer->fill({0, 0, layer->width(), layer->height()}, windowColour_);
    platform::clearWindow(window_);
    for (int back = 1; back <= BackCount(); ++back) {
        const engine::Point at = places_[static_cast<std::size_t>(back - 1)];
        // The current back is set before each card is dealt, because a face-down card shows
        // whichever back is current.
        cardlib::SetCurrentBack(back);
        cardlib::SetCardStatus(CardOf(back), 0);  // face down: the card shows the current back
        cardlib::DealCard(window_, CardOf(back), at.x, at.y);
    }
    drawBox(selected_, kBoxColour);
}

void CardBackChooser::Click(int x, int y) {
    // InitDrag gives the card code under the point, and subtracting kFirstBackCard - 1 turns it
    // into a back number. Any result outside 1 to BackCount leaves the choice unchanged.
    const int back = cardlib::InitDrag(window_, x, y) - kFirstBackCard + 1;
    if (back >= 1 && back <= BackCount()) {
        // The old box is erased by drawing it again in the window's colour.
        drawBox(selected_, windowColour_);
        selected_ = back;
        drawBox(selected_, kBoxColour);
    }
    // The drag begun only for hit-testing is abandoned on every click.
    cardlib::AbortDrag();
}

void CardBackChooser::Close() { persist::WriteCardBack(selected_); }

void CardBackChooser::drawBox(int back, platform::Pixel colour) const {
    if (back < 1 || back > BackCount()) return;
    const engine::Point at = places_[static_cast<std::size_t>(back - 1)];
    // The box is four strips kBoxLine pixels thick, its outer edge kBoxDistance pixels from the
    // card. A 71 by 96 card gets a 91 by 116 box.
    const int left = at.x - kBoxDistance;
    const int top = at.y - kBoxDistance;
    const int width = cardlib::GetCardWidth() + 2 * kBoxDistance;
    const int height = cardlib::GetCardHeight() + 2 * kBoxDistance;
    const platform::ContextHandle context = platform::getWindowContext(window_);
    for (const platform::Rect edge : {platform::Rect{left, top, width, kBoxLine},
                                      platform::Rect{left, top + height - kBoxLine, width, kBoxLine},
                                      platform::Rect{left, top, kBoxLine, height},
                                      platform::Rect{left + width - kBoxLine, top, kBoxLine, height}})
        platform::fillRect(context, edge, colour);
    // The context taken for drawing the box is released once all four strips are filled.
    platform::releaseContext(context);
}

}  // namespace ui_logic
