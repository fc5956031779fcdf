/*
 * Lists every exported operation of the card library as an X-macro. The caller supplies a macro X,
 * and DEXLIN_EXPORTS expands it once per entry with the result type, the name, the parenthesised
 * parameter list and the parenthesised argument list. dexlin.h expands it into extern "C"
 * declarations with default visibility. The same list can be expanded again into function-pointer
 * types or forwarding calls, with the argument list supplying each call's arguments. Entries are
 * grouped into card attributes, set-up and defaults, card sets, painting, and hit tests with
 * dragging and movement.
 */
#pragma once
// The card library's exported operations, one line each: X(result, name, parameters, arguments).
// The library declares them from this list and the program binds them by name from it, so the
// two sides can never disagree on a signature.
//
// Every value is 32 bits: integers, a window handle, a file path, or a block of card codes that
// stays the caller's.

#include <cstdint>

// Each entry must keep its parameter and argument lists in step, in both names and order, since
// one list becomes a declaration and the other a call. For example, X(void, SetCardX,
// (std::int32_t code, std::int32_t value), (code, value)) yields void SetCardX(std::int32_t code,
// std::int32_t value); or a call f(code, value). Block entries pass a pointer and a count
// together, which blockOf accepts only when the count is at least 1 and every code is valid. The
// group labels are C-style comments, so they survive the line continuations.
#define DEXLIN_EXPORTS(X)                                                                             \
    /* card attributes */                                                                             \
    X(std::int32_t, GetCardColor, (std::int32_t code), (code))                                        \
    X(std::int32_t, GetCardSuit, (std::int32_t code), (code))                                         \
    X(std::int32_t, GetCardValue, (std::int32_t code), (code))                                        \
    X(std::int32_t, GetCardStatus, (std::int32_t code), (code))                                       \
    X(void, SetCardStatus, (std::int32_t code, std::int32_t value), (code, value))                    \
    X(std::int32_t, GetCardBlocked, (std::int32_t code), (code))                                      \
    X(void, AdjustCardBlocked, (std::int32_t code, std::int32_t value), (code, value))                \
    X(std::int32_t, IsCardDisabled, (std::int32_t code), (code))                                      \
    X(void, SetCardDisabled, (std::int32_t code, std::int32_t value), (code, value))                  \
    X(std::int32_t, GetCardX, (std::int32_t code), (code))                                            \
    X(std::int32_t, GetCardY, (std::int32_t code), (code))                                            \
    X(void, SetCardX, (std::int32_t code, std::int32_t value), (code, value))                         \
    X(void, SetCardY, (std::int32_t code, std::int32_t value), (code, value))                         \
    X(std::int32_t, GetUser1, (std::int32_t code), (code))                                            \
    X(std::int32_t, GetUser2, (std::int32_t code), (code))                                            \
    X(std::int32_t, GetUser3, (std::int32_t code), (code))                                            \
    X(std::int32_t, GetUser4, (std::int32_t code), (code))                                            \
    X(void, SetUser1, (std::int32_t code, std::int32_t value), (code, value))                         \
    X(void, SetUser2, (std::int32_t code, std::int32_t value), (code, value))                         \
    X(void, SetUser3, (std::int32_t code, std::int32_t value), (code, value))                         \
    X(void, SetUser4, (std::int32_t code, std::int32_t value), (code, value))                         \
    /* set-up and defaults */                                                                         \
    X(std::int32_t, InitializeDeck, (std::int32_t window), (window))                                  \
    X(void, SetDefaultValues, (), ())                                                                 \
    X(void, SetOffSet, (std::int32_t height), (height))                                               \
    X(void, SetAnimation, (std::int32_t steps, std::int32_t delay), (steps, delay))                   \
    X(std::int32_t, GetLibraryVersion, (), ())                                                        \
    X(std::int32_t, GetCardWidth, (), ())                                                             \
    X(std::int32_t, GetCardHeight, (), ())                                                            \
    X(void, SeedRandomGenerator, (std::int32_t seed), (seed))                                         \
    X(std::int32_t, GetRandomNumber, (), ())                                                          \
    /* card sets */                                                                                   \
    X(std::int32_t, LoadCardFile, (std::int32_t window, const char* path, std::int32_t index),        \
      (window, path, index))                                                                          \
    X(std::int32_t, LoadBacks, (std::int32_t window, const char* path), (window, path))               \
    X(std::int32_t, LoadSymbols, (std::int32_t window, const char* path), (window, path))             \
    X(std::int32_t, GetBackCount, (), ())                                                             \
    X(std::int32_t, GetSymbolCount, (), ())                                                           \
    X(std::int32_t, VerifyFile, (const char* path), (path))                                           \
    /* painting */                                                                                    \
    X(void, DrawCard, (std::int32_t window, std::int32_t code, std::int32_t x, std::int32_t y),       \
      (window, code, x, y))                                                                           \
    X(void, DealCard, (std::int32_t window, std::int32_t code, std::int32_t x, std::int32_t y),       \
      (window, code, x, y))                                                                           \
    X(void, DrawBack, (std::int32_t window, std::int32_t back, std::int32_t x, std::int32_t y),       \
      (window, back, x, y))                                                                           \
    X(void, DrawSymbol, (std::int32_t window, std::int32_t symbol, std::int32_t x, std::int32_t y),   \
      (window, symbol, x, y))                                                                         \
    X(void, RemoveCard, (std::int32_t window, std::int32_t code), (window, code))                     \
    X(void, PaintCards, (std::int32_t window), (window))                                              \
    X(void, SetCurrentBack, (std::int32_t back), (back))                                              \
    X(void, SetBufferSize, (std::int32_t window, std::int32_t width, std::int32_t height),            \
      (window, width, height))                                                                        \
    /* hit tests, dragging and movement */                                                            \
    X(std::int32_t, PointInCardTop, (std::int32_t x, std::int32_t y), (x, y))                         \
    X(std::int32_t, PointInDealtCard, (std::int32_t x, std::int32_t y), (x, y))                       \
    X(std::int32_t, PointInFreeCard, (std::int32_t x, std::int32_t y), (x, y))                        \
    X(std::int32_t, CardsOverlap, (std::int32_t a, std::int32_t b), (a, b))                           \
    X(std::int32_t, GetFreeDestination, (std::int32_t code), (code))                                  \
    X(std::int32_t, GetFreeBlockDestination, (const std::int32_t* block, std::int32_t count),         \
      (block, count))                                                                                 \
    X(std::int32_t, InitDrag, (std::int32_t window, std::int32_t x, std::int32_t y), (window, x, y))  \
    X(void, DoDrag, (std::int32_t window, std::int32_t x, std::int32_t y), (window, x, y))            \
    X(void, BlockDrag,                                                                                \
      (std::int32_t window, const std::int32_t* block, std::int32_t count, std::int32_t x,            \
       std::int32_t y),                                                                               \
      (window, block, count, x, y))                                                                   \
    X(std::int32_t, EndDrag, (std::int32_t window, std::int32_t x, std::int32_t y), (window, x, y))   \
    X(std::int32_t, EndBlockDrag,                                                                     \
      (std::int32_t window, const std::int32_t* block, std::int32_t count, std::int32_t x,            \
       std::int32_t y),                                                                               \
      (window, block, count, x, y))                                                                   \
    X(void, ReturnDrag, (std::int32_t window, std::int32_t code, std::int32_t x, std::int32_t y),     \
      (window, code, x, y))                                                                           \
    X(void, ReturnBlockDrag,                                                                          \
      (std::int32_t window, const std::int32_t* block, std::int32_t count, std::int32_t x,            \
       std::int32_t y),                                                                               \
      (window, block, count, x, y))                                                                   \
    X(void, AbortDrag, (), ())                                                                        \
    X(void, SetActiveCard, (std::int32_t code), (code))                                               \
    X(void, MoveCard, (std::int32_t window, std::int32_t code, std::int32_t dx, std::int32_t dy),     \
      (window, code, dx, dy))                                                                         \
    X(void, MoveBlock,                                                                                \
      (std::int32_t window, const std::int32_t* block, std::int32_t count, std::int32_t dx,           \
       std::int32_t dy),                                                                              \
      (window, block, count, dx, dy))
