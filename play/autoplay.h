#pragma once
// The after-move step, autoplay to the foundations, and the AutoPlay and AutoMove commands.
//
// After every move the game tidies up by its AfterMoveMethod: it turns up face-down top cards
// and fills empty columns where the game wants that, carries cards to the foundations while
// autoplay is on, refreshes the score and tests for the win. Each card autoplay carries home is
// a history entry of its own, so that one undo takes back one card.

namespace play {

// Runs after every move of the player, every automatic move, every deal from the stock, and
// once after a game has been dealt.
void AfterMove();

// Plays cards to the foundations, pass after pass over the piles, until none more may go. A
// pile that gives a card is tried again at once, so that the card it uncovers goes up too.
void RunAutoPlay();
// Plays the top card of pile p to the first foundation that takes it; true when it went. With
// safe autoplay, a card that HoldBack keeps stays.
bool AutoPlayTop(int p);
// Whether the card must stay in play because the tableau may still need it: some foundation is
// empty while the card is above a Two, or is topped by a card of the other colour more than two
// ranks below it.
bool HoldBack(int card);

// The AutoPlay command: switches autoplay; switched on, it plays every waiting card at once,
// and the AutoMove command is offered only while it is off.
void AutoPlayCommand();
// The AutoMove command: plays every card that may go to the foundations, safe or not, and leaves
// autoplay off.
void AutoMove();

}  // namespace play
