#pragma once
// An SVG card deck whose elements are named "<rank>_<suit>" ("1_spade", "10_heart",
// "queen_diamond") plus its backs and extra cards.

#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

class SvgDeck {
public:
    explicit SvgDeck(const QString& path) : renderer_(path) {}

    bool isValid() const { return renderer_.isValid(); }
    bool has(const QString& id) const { return renderer_.elementExists(id); }

    // The element scaled to cover the whole picture without changing its shape: a deck whose
    // cards are not quite of the picture's shape loses a sliver of its edges, centred. Pixels the
    // deck does not draw stay transparent.
    QImage render(const QString& id, QSize size);

    // The face of card code 1-52: suit 1 clubs, 2 diamonds, 3 hearts, 4 spades, ace to king.
    static QString faceId(int code);

private:
    QSvgRenderer renderer_;
};
