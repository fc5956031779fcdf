/*
 * Draws the card pictures a deck lacks, all to the deck's own outline. measureShape reads the
 * faces' transparency into a CardShape of mask pixels, corner radius and border colour. Every
 * other drawing function takes that shape. plainCard and outline give the white rounded card on a
 * grey backdrop, patternBack fills its inside with one of twelve pattern and colour pairs, joker
 * draws a star and labels, symbol draws the pile marks on a green slot, and withIndex adds a rank
 * and suit box to a face. drawCentredText sets all text, narrowing any that is too wide for its
 * box.
 */
#include "card_art/pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Grey behind every picture's corners, so pixels outside the outline and half-transparent edges
// blend into a neutral colour.
const QColor kEdgeBackdrop(128, 128, 128);
const QColor kSlot(28, 92, 56);
const QColor kSlotInk(182, 224, 190);

QPainterPath outline(const CardShape& shape, double inset) {
    QPainterPath path;
    // inset shrinks each side and the radius by the same amount, so inset outlines stay parallel
    // to the card edge. The radius stops at zero: radius 4 with inset 5 gives square corners.
    const double radius = std::max(0.0, shape.radius - inset);
    path.addRoundedRect(QRectF(inset, inset, shape.size.width() - 2 * inset, shape.size.height() - 2 * inset),
                        radius, radius);
    return path;
}

// A white card in the deck's outline.
QImage plainCard(const CardShape& shape) {
    QImage picture(shape.size, QImage::Format_RGB32);
    picture.fill(kEdgeBackdrop);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(shape.border, 1));
    painter.setBrush(Qt::white);
    // An inset of 0.5 centres the 1-pixel pen on the outermost pixel row, keeping the whole border
    // inside the picture.
    painter.drawPath(outline(shape, 0.5));
    return picture;
}

// A pattern cell scales with the card width and is at least 3 pixels: 71 wide gives about 7.9, and
// 53 gives about 5.9.
double patternStep(const CardShape& shape) { return std::max(3.0, shape.size.width() / 9.0); }

enum class Pattern { Lattice, Checks, Dots, Harlequin, Waves, Frames };

struct BackStyle {
    Pattern pattern;
    QColor colour;
};

const QColor kCrimson(156, 24, 40), kNavy(28, 44, 128), kForest(22, 104, 54), kPlum(96, 36, 118),
    kTeal(0, 108, 118), kUmber(150, 82, 22);

// Each pattern appears twice, in two different colours, and variant indexes this table modulo its
// size.
const BackStyle kBackStyles[kPatternBacks] = {
    {Pattern::Lattice, kCrimson}, {Pattern::Checks, kNavy},   {Pattern::Dots, kForest},
    {Pattern::Harlequin, kPlum},  {Pattern::Waves, kTeal},    {Pattern::Frames, kUmber},
    {Pattern::Lattice, kNavy},    {Pattern::Harlequin, kCrimson}, {Pattern::Checks, kForest},
    {Pattern::Dots, kPlum},       {Pattern::Frames, kTeal},   {Pattern::Waves, kUmber},
};

void drawPattern(QPainter& painter, const QRectF& area, Pattern pattern, QColor colour, double step) {
    const QColor light = colour.lighter(160);
    const QColor dark = colour.darker(140);
    painter.fillRect(area, colour);
    painter.setPen(QPen(light, 1));
    painter.setBrush(Qt::NoBrush);
    const double w = area.width(), h = area.height();
    switch (pattern) {
        case Pattern::Lattice:
            // Diagonals start h to the left, so lines that begin outside the area still cross it.
            // Each pass draws one line each way, and together they form a lattice of diamonds.
            for (double x = -h; x < w + h; x += step) {
                painter.drawLine(QPointF(area.left() + x, area.top()), QPointF(area.left() + x + h, area.bottom()));
                painter.drawLine(QPointF(area.left() + x, area.bottom()), QPointF(area.left() + x + h, area.top()));
            }
            break;
        case Pattern::Checks:
            // Squares are half a step wide, and only those with row + column even are filled,
            // giving a checkerboard.
            for (int row = 0; row * step / 2 < h; ++row)
                for (int column = 0; column * step / 2 < w; ++column)
                    if ((row + column) % 2 == 0)
                        painter.fillRect(QRectF(area.left() + column * step / 2, area.top() + row * step / 2,
                                                step / 2, step / 2),
                                         dark);
            break;
        case Pattern::Dots:
            painter.setPen(Qt::NoPen);
            painter.setBrush(light);
            // Rows are half a step apart and odd rows shift half a step, giving a staggered grid.
            // The loops run a step past the edge, so the clip, not the loop, ends the pattern.
            for (int row = 0; row * step / 2 < h + step; ++row)
                for (double x = (row % 2) * step / 2; x < w + step; x += step)
                    painter.drawEllipse(QPointF(area.left() + x, area.top() + row * step / 2), step / 6, step / 6);
            break;
        case Pattern::Harlequin:
            painter.setBrush(dark);
            for (int row = 0; row * step < h + step; ++row)
                for (int column = 0; column * step < w + step; ++column) {
                    // Each diamond reaches one step from its centre, so diamonds on alternate grid
                    // points share edges, and the unfilled cells between them are diamonds of the
                    // base colour.
                    if ((row + column) % 2 != 0) continue;
                    const QPointF centre(area.left() + column * step, area.top() + row * step);
                    const QPointF diamond[] = {centre + QPointF(0, -step), centre + QPointF(step, 0),
                                               centre + QPointF(0, step), centre + QPointF(-step, 0)};
                    painter.drawPolygon(diamond, 4);
                }
            break;
        case Pattern::Waves:
            painter.setPen(QPen(light, 1.2));
            // A line every half step, each a sine with period step and amplitude step/5, sampled
            // every half pixel.
            for (double y = 0; y < h + step; y += step / 2) {
                QPolygonF wave;
                for (double x = 0; x <= w; x += 0.5)
                    wave << QPointF(area.left() + x,
                                    area.top() + y + std::sin(x / step * 2 * std::numbers::pi) * step / 5);
                painter.drawPolyline(wave);
            }
            break;
        case Pattern::Frames:
            // Concentric rectangles start a third of a step in and move half a step inward each
            // time, stopping before the inset reaches half the smaller side.
            for (double inset = step / 3; inset * 2 < std::min(w, h); inset += step / 2)
                painter.drawRect(area.adjusted(inset, inset, -inset, -inset));
            break;
    }
}

void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, double pixelHeight) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    // The pixel size is rounded and kept at least 1, because a pixel size of zero is not accepted.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelHeight))));
    painter.setFont(font);
    // Wide texts ("10") are narrowed to fit.
    const double width = painter.fontMetrics().horizontalAdvance(text);
    // The squeeze only narrows: text 30 wide in a 20-wide box is scaled to 2/3 horizontally, while
    // narrower text keeps scale 1. The max with 1 avoids dividing by zero for empty text.
    const double squeeze = std::min(1.0, box.width() / std::max(width, 1.0));
    painter.save();
    // Scaling about the box centre keeps squeezed text centred.
    painter.translate(box.center());
    painter.scale(squeeze, 1.0);
    painter.drawText(QRectF(-width / 2, -box.height() / 2, width, box.height()), Qt::AlignCenter, text);
    painter.restore();
}

// The narrowest strip of a covered card that shows, as a share of its height: the closest fan
// of any game, 18 pixels on a card 96 high, rounded down.
constexpr double kVisibleStrip = 0.18;

QString rankText(int rank) {
    static const QStringList ranks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // rank runs from 1 to 13, so 1 gives A and 13 gives K.
    return ranks[rank - 1];
}

}  // namespace

CardShape measureShape(const std::vector<QImage>& faces) {
    CardShape shape{faces.front().size(), {}, 0, QColor(64, 64, 64)};
    const int width = shape.size.width(), height = shape.size.height();
    // Each pixel holds the highest alpha any face has there, so a pixel becomes a candidate only
    // when it is under half alpha in every face.
    std::vector<int> alpha(static_cast<std::size_t>(width * height), 0);
    for (const QImage& face : faces)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int& a = alpha[static_cast<std::size_t>(y * width + x)];
                a = std::max(a, qAlpha(face.pixel(x, y)));
            }

    struct Candidate {
        int alpha;
        double distance;
        QPoint pixel;
    };
    std::vector<Candidate> candidates;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const int a = alpha[static_cast<std::size_t>(y * width + x)]; a < 128)
                candidates.push_back({a, std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0), {x, y}});
    // Most transparent first, then farthest from the centre, so when more than kMaxMaskPixels
    // qualify, the clearest, outermost corner pixels are kept.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.alpha != b.alpha ? a.alpha < b.alpha : a.distance > b.distance;
    });
    candidates.resize(std::min(candidates.size(), kMaxMaskPixels));
    for (const Candidate& c : candidates) shape.mask.push_back(c.pixel);

    // A quarter of the mask in each corner: the area outside a quarter circle of radius r is
    // (1 - pi / 4) r^2.
    shape.radius = std::sqrt(static_cast<double>(shape.mask.size()) / 4 / (1 - std::numbers::pi / 4));
    // The border colour is sampled from the first face's left edge at mid-height. Below alpha 64
    // it is too faint to use, and the default dark grey stays.
    const QColor edge = faces.front().convertToFormat(QImage::Format_ARGB32).pixelColor(0, height / 2);
    if (edge.alpha() >= 64) shape.border = QColor(edge.red(), edge.green(), edge.blue());
    return shape;
}

QImage flatten(const QImage& picture) {
    // Drawing onto grey with the default source-over mode blends partial alpha into grey and turns
    // fully transparent pixels grey.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(kEdgeBackdrop);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

QImage maskPicture(const CardShape& shape) {
    QImage picture(shape.size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const QPoint& pixel : shape.mask) picture.setPixel(pixel, qRgb(0, 0, 0));
    return picture;
}

QImage patternBack(const CardShape& shape, int variant) {
    QImage picture = plainCard(shape);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The variant wraps, so variant 12 gives the first style again.
    const BackStyle& style = kBackStyles[variant % kPatternBacks];
    // The margin is 7% of the width, rounded and at least 2: 71 wide gives 5, and 53 gives 4.
    const double margin = std::max(2.0, std::round(shape.size.width() * 0.07));
    const QPainterPath inner = outline(shape, margin);
    painter.save();
    // The pattern fills the inner outline's bounding box and the clip cuts its rounded corners.
    // save and restore drop the clip before the frame line is drawn.
    painter.setClipPath(inner);
    drawPattern(painter, inner.boundingRect(), style.pattern, style.colour, patternStep(shape));
    painter.restore();
    painter.setPen(QPen(style.colour.darker(170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline(shape, margin + 0.5));
    return picture;
}

QImage joker(const CardShape& shape, bool red) {
    QImage picture = plainCard(shape);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = red ? QColor(200, 16, 32) : QColor(16, 16, 16);
    const double w = shape.size.width(), h = shape.size.height();

    // A five-pointed star in the middle.
    QPolygonF star;
    const double outer = w * 0.3, inner = outer * 0.4;
    // Ten points alternate between an outer radius of 0.3 of the width and an inner radius of 0.4
    // of that. They start straight up at -pi/2 and step 36 degrees.
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        star << QPointF(w / 2 + r * std::cos(angle), h / 2 + r * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(star);

    painter.setPen(ink);
    const QRectF label(w * 0.1, h * 0.04, w * 0.8, h * 0.14);
    drawCentredText(painter, label, "JOKER", h * 0.1);
    // Turning 180 degrees about the far corner draws the second label upside down along the bottom
    // edge.
    painter.translate(w, h);
    painter.rotate(180);
    drawCentredText(painter, label, "JOKER", h * 0.1);
    return picture;
}

QImage symbol(const CardShape& shape, int number) {
    QImage picture(shape.size, QImage::Format_RGB32);
    picture.fill(kSlot);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kSlotInk, 1));
    painter.drawPath(outline(shape, 1.5));

    const double w = shape.size.width(), h = shape.size.height();
    const QPointF centre(w / 2, h / 2);
    // 1 draws a green ring, 2 a red cross, 3 only the slot outline, and 4 to 16 the letters A to
    // K, indexed by number - 4.
    if (number == 1) {
        painter.setPen(QPen(QColor(126, 226, 126), w * 0.08));
        painter.drawEllipse(centre, w * 0.26, w * 0.26);
    } else if (number == 2) {
        painter.setPen(QPen(QColor(232, 72, 60), w * 0.09, Qt::SolidLine, Qt::RoundCap));
        const double arm = w * 0.22;
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    } else if (number >= 4) {
        static const QStringList ranks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        painter.setPen(kSlotInk);
        drawCentredText(painter, QRectF(w * 0.12, h * 0.2, w * 0.76, h * 0.6), ranks[number - 4], h * 0.4);
    }
    return picture;
}

QImage withIndex(const QImage& face, const CardShape& shape, int code) {
    static const QString suits[] = {QString(QChar(0x2663)), QString(QChar(0x2666)), QString(QChar(0x2665)),
                                    QString(QChar(0x2660))};
    // Codes 1-13 are suit 0, 14-26 are suit 1, and so on. Suits 1 and 2 are the two red glyphs.
    const int suit = (code - 1) / 13;
    const QColor ink = suit == 1 || suit == 2 ? QColor(196, 16, 24) : QColor(16, 16, 16);
    const QSizeF size = face.size();
    const double inset = std::max(1.0, shape.radius * 0.35);
    // The box ends at the edge of the visible strip. For a card 96 high, floor(96 × 0.18) = 17;
    // with radius 15 the inset is 5.25, leaving a box 11.75 high from 5.25 to 17.
    const double strip = std::floor(size.height() * kVisibleStrip) - inset;
    const QRectF box(inset, inset, size.width() * 0.56, strip);

    QImage picture = face;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, shape.radius * 0.6, shape.radius * 0.6);
    painter.setPen(ink);
    // code % 13 == 10 picks rank 10, as for code 23, which is suit 1, rank 10. The rank then gets
    // 55% of the box instead of 45%.
    const double split = box.width() * (code % 13 == 10 ? 0.55 : 0.45);  // "10" takes more room
    // Both halves use text at 92% of the box height, and drawCentredText narrows any that is too
    // wide.
    drawCentredText(painter, QRectF(box.left(), box.top(), split, box.height()), rankText((code - 1) % 13 + 1),
                    box.height() * 0.92);
    drawCentredText(painter, QRectF(box.left() + split, box.top(), box.width() - split, box.height()), suits[suit],
                    box.height() * 0.92);
    return picture;
}
