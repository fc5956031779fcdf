// Card codes, the per-card records, library set-up and release.

#include "cardlib/dexlin.h"
#include "cardlib/library.h"

namespace dexlin {
namespace {

// Decks 3 and 4 (codes 114-217) repeat the layout of decks 1 and 2 after the nine special codes.
std::int32_t deckPosition(std::int32_t code) { return code >= 114 ? code - 113 : code; }
// Code 0 and the special codes 105-113 have neither suit nor value here.
bool isPlayingCard(std::int32_t code) { return (code >= 1 && code <= 104) || (code >= 114 && code <= kLastCode); }

// Null for any code validCode rejects, so every accessor below falls back to its outOfRange value
// instead of indexing cards.
CardRecord* record(std::int32_t code) { return validCode(code) ? &library().cards[code] : nullptr; }

// One template reads any int32 member named by pointer-to-member; it serves the coordinate and
// user getters.
template <std::int32_t CardRecord::*Field>
std::int32_t readField(std::int32_t code, std::int32_t outOfRange) {
    const CardRecord* card = record(code);
    return card ? card->*Field : outOfRange;
}

template <std::int32_t CardRecord::*Field>
void writeField(std::int32_t code, std::int32_t value) {
    if (CardRecord* card = record(code)) card->*Field = value;
}

// Any nonzero stored value reads as 1, so after SetCardStatus(5, 7), GetCardStatus(5) returns 1; a
// rejected code returns outOfRange.
template <std::int32_t CardRecord::*Field>
std::int32_t readFlag(std::int32_t code, std::int32_t outOfRange) {
    const CardRecord* card = record(code);
    return card ? (card->*Field != 0 ? 1 : 0) : outOfRange;
}

// Old memory contexts are deleted first, so a repeated call replaces them rather than keeping
// both. The window's context is only borrowed to show the window can draw, and it is released
// before returning. On failure the caller's releaseAll deletes whichever context was created.
bool createContexts(WindowHandle window) {
    Library& lib = library();
    platform::deleteContext(lib.SourceDC);
    platform::deleteContext(lib.WorkDC);
    lib.SourceDC = lib.WorkDC = 0;
    const ContextHandle screen = platform::getWindowContext(window);
    if (screen == 0) return false;
    lib.WorkDC = platform::createMemoryContext();
    lib.SourceDC = platform::createMemoryContext();
    platform::releaseContext(screen);
    return lib.WorkDC != 0 && lib.SourceDC != 0;
}

// Unloading the library from the process releases everything it holds.
struct ReleaseOnUnload {
    ~ReleaseOnUnload() { releaseAll(); }
} releaseOnUnload;

}  // namespace

// The Library is allocated once and never deleted, so releaseAll, run from the unload destructor,
// still finds it whatever the order of static destruction.
Library& library() {
    static auto* instance = new Library;  // must outlive releaseOnUnload
    return *instance;
}

// Each handle is zeroed right after it is deleted, so a second call or a call after a partial
// set-up passes only zeros on. Code 0 is skipped, matching growSaveUnders, which never gives it a
// save-under bitmap.
void releaseAll() {
    Library& lib = library();
    platform::deleteBitmap(lib.MoveBuffer);
    lib.MoveBuffer = 0;
    lib.moveBufferWidth = lib.moveBufferHeight = 0;
    for (std::int32_t code = 1; code <= kLastCode; ++code) {
        platform::deleteBitmap(lib.cards[code].SaveUnder);
        lib.cards[code].SaveUnder = 0;
    }
    for (BitmapHandle* sheet : {&lib.SymbolBitmap, &lib.BackBitmap, &lib.FaceBitmap}) {
        platform::deleteBitmap(*sheet);
        *sheet = 0;
    }
    platform::deleteContext(lib.SourceDC);
    platform::deleteContext(lib.WorkDC);
    lib.SourceDC = lib.WorkDC = 0;
}

}  // namespace dexlin

using namespace dexlin;

extern "C" {

// Clubs and spades give 1, diamonds and hearts give 2, and anything without a suit gives 0.
std::int32_t GetCardColor(std::int32_t code) {
    const std::int32_t suit = GetCardSuit(code);
    if (suit == 0) return 0;
    return suit == 1 || suit == 4 ? 1 : 2;
}

std::int32_t GetCardSuit(std::int32_t code) {
    if (!isPlayingCard(code)) return 0;
    // Code 130 is at position 17, and (16 % 52) / 13 + 1 = 2, diamonds. Code 60 gives (59 % 52) /
    // 13 + 1 = 1, clubs, so each later deck repeats the suits of the first.
    return ((deckPosition(code) - 1) % 52) / 13 + 1;
}

std::int32_t GetCardValue(std::int32_t code) {
    // This check comes before isPlayingCard, which would otherwise report codes 110-113 as 0.
    if (code >= 110 && code <= 113) return 99;
    if (!isPlayingCard(code)) return 0;
    // For code 64, 63 % 13 + 1 = 12.
    return (deckPosition(code) - 1) % 13 + 1;
}

std::int32_t GetCardStatus(std::int32_t code) { return readFlag<&CardRecord::Status>(code, 0); }
void SetCardStatus(std::int32_t code, std::int32_t value) { writeField<&CardRecord::Status>(code, value); }
// A rejected code reads as blocked and disabled (1) but with status 0.
std::int32_t GetCardBlocked(std::int32_t code) { return readFlag<&CardRecord::Blocked>(code, 1); }
void AdjustCardBlocked(std::int32_t code, std::int32_t value) { writeField<&CardRecord::Blocked>(code, value); }
std::int32_t IsCardDisabled(std::int32_t code) { return readFlag<&CardRecord::Disabled>(code, 1); }
void SetCardDisabled(std::int32_t code, std::int32_t value) { writeField<&CardRecord::Disabled>(code, value); }
std::int32_t GetCardX(std::int32_t code) { return readField<&CardRecord::X>(code, 0); }
std::int32_t GetCardY(std::int32_t code) { return readField<&CardRecord::Y>(code, 0); }
void SetCardX(std::int32_t code, std::int32_t value) { writeField<&CardRecord::X>(code, value); }
void SetCardY(std::int32_t code, std::int32_t value) { writeField<&CardRecord::Y>(code, value); }
std::int32_t GetUser1(std::int32_t code) { return readField<&CardRecord::User1>(code, 0); }
std::int32_t GetUser2(std::int32_t code) { return readField<&CardRecord::User2>(code, 0); }
std::int32_t GetUser3(std::int32_t code) { return readField<&CardRecord::User3>(code, 0); }
std::int32_t GetUser4(std::int32_t code) { return readField<&CardRecord::User4>(code, 0); }
void SetUser1(std::int32_t code, std::int32_t value) { writeField<&CardRecord::User1>(code, value); }
void SetUser2(std::int32_t code, std::int32_t value) { writeField<&CardRecord::User2>(code, value); }
void SetUser3(std::int32_t code, std::int32_t value) { writeField<&CardRecord::User3>(code, value); }
void SetUser4(std::int32_t code, std::int32_t value) { writeField<&CardRecord::User4>(code, value); }

// Each step must succeed, or everything acquired so far is released and 0 is returned. Defaults
// come last because SetDefaultValues places cards by the card size that LoadCardFile sets.
std::int32_t InitializeDeck(std::int32_t window) {
    Library& lib = library();
    const bool ready = [&] {
        if (!createContexts(window)) return false;
        // The loaders give code 0 no picture, so its record is cleared rather than keeping values
        // from an earlier set-up.
        lib.cards[0] = CardRecord{};
        const char* defaultSet = "dexlin.dat";
        if (!LoadCardFile(window, defaultSet, 0) || !LoadBacks(window, defaultSet) ||
            !LoadSymbols(window, defaultSet))
            return false;
        // SetBufferSize returns nothing, so success is judged by MoveBuffer becoming a new nonzero
        // handle.
        const BitmapHandle before = lib.MoveBuffer;
        SetBufferSize(window, 408, 768);
        return lib.MoveBuffer != 0 && lib.MoveBuffer != before;
    }();
    if (!ready) {
        releaseAll();
        return 0;
    }
    SetDefaultValues();
    return 1;
}

// Every record, code 0 included, is placed one pixel beyond a card's size above and left of (0,
// 0); with 71x96 cards that is (-72, -97). User fields and pictures are left as they were.
void SetDefaultValues() {
    Library& lib = library();
    for (CardRecord& card : lib.cards) {
        card.X = -(lib.cardWidth + 1);
        card.Y = -(lib.cardHeight + 1);
        card.Status = 1;
        card.Blocked = 0;
        card.Disabled = 0;
    }
}

// Out-of-range heights keep the previous offset; with 96-pixel cards, both -1 and 97 change
// nothing.
void SetOffSet(std::int32_t height) {
    Library& lib = library();
    if (height >= 0 && height <= lib.cardHeight) lib.TopOffset = height;
}

// Steps below 1 leave both settings unchanged, and the delay is stored without any check.
void SetAnimation(std::int32_t steps, std::int32_t delay) {
    if (steps < 1) return;
    library().AnimationSteps = steps;
    library().AnimationDelay = delay;
}

std::int32_t GetLibraryVersion() { return kLibraryVersion; }
std::int32_t GetCardWidth() { return library().cardWidth; }
std::int32_t GetCardHeight() { return library().cardHeight; }

}  // extern "C"
