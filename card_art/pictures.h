#pragma once
// The pictures of one card size that a deck does not provide itself: the transparency mask,
// extra backs, jokers and the pile symbols, all drawn to the deck's card outline.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

struct CardShape {
    QSize size;
    std::vector<QPoint> mask;  // the transparent corner pixels
    double radius = 0;         // of a rounded outline that leaves about those pixels out
    QColor border;             // the colour of the deck's own outline
};

// The card library patches at most this many transparent pixels per picture.
constexpr std::size_t kMaxMaskPixels = 256;

// The pixels that are mostly transparent in every face; when there are too many, the most
// transparent and outermost ones.
CardShape measureShape(const std::vector<QImage>& faces);

// An opaque picture: half-transparent edge pixels blend into a neutral grey, which suits any
// table colour.
QImage flatten(const QImage& picture);

// Black on the mask pixels, white elsewhere.
QImage maskPicture(const CardShape& shape);

// Backs drawn here: a pattern in a colour, framed by a white margin.
constexpr int kPatternBacks = 12;
QImage patternBack(const CardShape& shape, int variant);

QImage joker(const CardShape& shape, bool red);

// The face of card code 1-52 with an index in its top left corner, rank and suit side by side in
// the card's colour, low enough to show in the strip a covering card leaves at the closest fan.
QImage withIndex(const QImage& face, const CardShape& shape, int code);

// 1 the stock mark, 2 the stock with no redeals left, 3 the empty-place outline, 4 to 16 the
// letters A, 2 to 10, J, Q, K.
constexpr int kSymbols = 16;
QImage symbol(const CardShape& shape, int number);
