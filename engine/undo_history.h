#pragma once
// The history of changes to the piles: one entry per card moved or turned, with header entries
// that tie several card entries into one step.

#include <cstdint>
#include <vector>

namespace engine {

// What an entry records; its fields mean different things by kind.
enum MoveKind : std::int32_t {
    kCardMove = 0,
    kBlockMove = 1,
    kTurnUp = 2,
    kTurnOver = 3,
    kTurnOverAll = 4,
    kDealRounds = 5,
    kFillEmpty = 11,
    kFlip = 12,
};

struct MoveRecord {
    std::int32_t Kind = 0;
    std::int32_t Card = 0;  // the card, or a count for header entries
    std::int32_t FromPile = 0;
    std::int32_t ToPile = 0;
    std::int32_t Flip = 0;  // nonzero: the card's face was turned as it moved
    std::int32_t Animate = 0;  // nonzero: the card glided to its place
    bool operator==(const MoveRecord&) const = default;
};

struct UndoHistory {
    std::vector<MoveRecord> UndoList;  // oldest first
    std::vector<MoveRecord> RedoList;
    std::int32_t SnapshotMark = -1;  // a length of UndoList; -1 for none
    bool Redoing = false;  // a redo is writing its entries back: the redo list stays
};

UndoHistory& undoHistory();

// Every change to the piles is written through here. A new move, unlike a redone one, makes
// what was undone before it unreachable.
void RecordMove(std::int32_t kind, std::int32_t card, std::int32_t from, std::int32_t to, std::int32_t flip,
                std::int32_t animate);

// Empties both lists and drops the snapshot, so that what came before cannot be undone.
void ClearHistory();

}  // namespace engine
