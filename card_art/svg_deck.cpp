/*
 * Draws one element of an SVG deck into a transparent image, scaled to cover the image and
 * centred, and builds element names such as jack_spade from card codes 1-52.
 */
#include "card_art/svg_deck.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

QImage SvgDeck::render(const QString& id, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QRectF bounds = renderer_.boundsOnElement(id);
    if (bounds.isEmpty()) return picture;
    // The larger ratio is taken so the element covers the image. For a 100x150 element drawn into
    // 200x250, the scale is max(2, 1.67) = 2, giving a 200x300 area placed at y = -25.
    const double scale = std::max(size.width() / bounds.width(), size.height() / bounds.height());
    const QSizeF scaled = bounds.size() * scale;
    const QRectF target((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled.width(),
                        scaled.height());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer_.render(&painter, id, target);
    return picture;
}

QString SvgDeck::faceId(int code) {
    static const QStringList suits = {"club", "diamond", "heart", "spade"};
    static const QStringList courts = {"jack", "queen", "king"};
    // For code 50, the suit is 49 / 13 = 3 (spade) and the rank is 49 % 13 + 1 = 11, which gives
    // jack_spade.
    const int suit = (code - 1) / 13;
    const int rank = (code - 1) % 13 + 1;
    const QString rankName = rank <= 10 ? QString::number(rank) : courts[rank - 11];
    return rankName + "_" + suits[suit];
}
