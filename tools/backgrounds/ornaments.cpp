// Repeated motifs on a ground: dots, suits, gems, fans, scales, pills and a web.

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/backgrounds/texture_kit.h"
#include "tools/backgrounds/textures.h"

namespace textures {
namespace {

// Builds ten motif textures and registers them by file name in addOrnamentTextures. scales and fan
// share discAt, which finds the overlapping disc that shows at a pixel. dots, arrow, freecell and
// deco are pure per-pixel patterns. capsules, spider, gemboss and canfield paint shapes with a
// QPainter over a rendered ground. Lines and outlines come from turning a pattern coordinate into
// a pixel distance and blending with smoothstep over about a pixel; the first four textures are
// 256 pixels square and the last six 128.
constexpr double kPi = std::numbers::pi;

// Discs of radius R in rows R apart, every other row shifted by R. Returns the disc that shows at
// (x, y) when the upper rows lie over the lower ones (upperOnTop) or the other way round, as
// (column, row) and the point's offset from its centre.
struct Disc {
    // column and row index the disc.
    int column = 0, row = 0;
    // dx and dy are the point's offset from the disc centre, in the same units as radius.
    double dx = 0, dy = 0;
};

// A point with y between first * radius and (first + 1) * radius can only fall in a disc of those
// two rows, and the row tried first wins where they overlap. Example: radius 32 at (70, 40) gives
// first 1; row 1 is shifted by 32, so column is floor(70 / 64) = 1 and the centre is 96. That
// makes dx -26 and dy 8, distance 27.2, inside.
Disc discAt(double x, double y, double radius, bool upperOnTop) {
    const int first = static_cast<int>(std::floor(y / radius));
    const int rows[2] = {upperOnTop ? first : first + 1, upperOnTop ? first + 1 : first};
    for (const int row : rows) {
        const double shift = (wrap(row, 2)) * radius;
        // Adding radius before dividing picks the nearest centre in the row, so |dx| is at most
        // radius.
        const int column = static_cast<int>(std::floor((x - shift + radius) / (2 * radius)));
        const double dx = x - (column * 2 * radius + shift), dy = y - row * radius;
        if (std::hypot(dx, dy) < radius) return {column, row, dx, dy};
    }
    return {0, first, 0, radius};  // not reached: two rows cover the plane
}

// Rows of overlapping scales with the upper rows on top. Each scale moves up the ramp towards its
// middle and its lower part, is tinted per scale and has a dark outline.
QImage scales() {
    constexpr double kRadius = 32;
    const Fractal sheen(8, 3, 601);
    return render(256, 256, 2, [&](double x, double y) {
        const Disc d = discAt(x, y, kRadius, true);
        const double r = std::hypot(d.dx, d.dy) / kRadius;
        // Wrapping by 4 columns and 8 rows, the counts that fit 256 pixels at 64 and 32 apart,
        // makes the tints repeat with the tile.
        const double hue = hash01(wrap(d.column, 4), wrap(d.row, 8), 602);
        Colour c = ramp({hex(0x0f2a26), hex(0x2b6f62), hex(0x5fae8c), hex(0xb6e2c0)},
                        (1 - r * r) * 0.75 + (d.dy / kRadius) * 0.25 + 0.1);
        c = mix(c, hex(0x2a5f7a), hue * 0.35) * (0.9 + 0.2 * sheen.at(x / 256, y / 256));
        // The scale above casts a shadow along its rim.
        const Disc above = discAt(x, y - 4, kRadius, true);
        // If the point 4 pixels higher lies in an upper row, this pixel is within 4 pixels below
        // that scale's rim.
        if (above.row < d.row) c = c * 0.65;
        // The edges are given high to low, so the scale colour fades into the outline between r
        // 0.93 and 0.99.
        return mix(hex(0x0b1a17), c, smoothstep(0.99, 0.93, r));
    });
}

// Folding fans in rows, the lower rows in front.
QImage fan() {
    // Lower rows are tried first, so they lie in front. Each disc is a fan with a dark hub inside
    // r 0.2, pleated paper, a gold band from 0.9 and a dark rim past 0.97. The paper colour
    // alternates with column + row.
    constexpr double kRadius = 32;
    constexpr int kPleats = 12;
    return render(256, 256, 3, [&](double x, double y) {
        const Disc d = discAt(x, y, kRadius, false);
        const double r = std::hypot(d.dx, d.dy) / kRadius;
        const double angle = std::atan2(-d.dy, d.dx);  // 0 right, pi/2 up
        const bool red = wrap(d.column + d.row, 2) == 0;
        if (r < 0.2) return hex(0x2a1a10);
        if (r > 0.9) return r > 0.97 ? hex(0x1a1410) : hex(0xd9a640);
        // Each pleat spans pi / 12 of angle. fold is 0 at pleat edges and 1 midway, so the shading
        // rises and falls across every pleat.
        const double pleat = angle / (kPi / kPleats);
        const double fold = std::abs(std::sin(kPi * pleat));
        const Colour paper = red ? hex(0xb8321f) : hex(0x283a78);
        const Colour c = paper * (0.7 + 0.35 * fold) * (0.85 + 0.2 * r);
        // The crease colour shows where the arc distance to the nearest pleat edge is under 0.12
        // pixel. That distance is the angle offset times r * kRadius.
        return mix(hex(0x3a2a18), c,
                   smoothstep(0.0, 0.12, std::abs(fraction(pleat + 0.5) - 0.5) * kPi * r * kRadius / kPleats));
    });
}

// Paints a capsule along x: a shadow, then one rounded rectangle twice. The first copy is clipped
// to x < 0 with left's gradient and the second to x >= 0 with right's, so the halves meet at x =
// 0. A seam line goes there, and a highlight stroke runs along the top.
void drawCapsule(QPainter& p, double length, double radius, const Colour& left, const Colour& right) {
    const QRectF body(-length / 2, -radius, length, 2 * radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(body.translated(2.5, 3), radius, radius);
    for (const bool isLeft : {true, false}) {
        p.save();
        // Each clip reaches length on its side of x = 0 and from -length to length vertically,
        // which covers that half of the body.
        p.setClipRect(isLeft ? QRectF(-length, -length, length, 2 * length) : QRectF(0, -length, length, 2 * length));
        QLinearGradient shade(0, -radius, 0, radius);
        const Colour& c = isLeft ? left : right;
        shade.setColorAt(0, mix(c, hex(0xffffff), 0.35).qcolor());
        shade.setColorAt(0.45, c.qcolor());
        shade.setColorAt(1, (c * 0.55).qcolor());
        p.setBrush(shade);
        p.drawRoundedRect(body, radius, radius);
        p.restore();
    }
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    p.drawLine(QPointF(0, -radius), QPointF(0, radius));
    p.setPen(QPen(QColor(255, 255, 255, 130), radius * 0.3, Qt::SolidLine, Qt::RoundCap));
    // The highlight stops radius short of each end, where the body starts to round off.
    p.drawLine(QPointF(-length / 2 + radius, -radius * 0.45), QPointF(length / 2 - radius, -radius * 0.45));
}

// Eight rows of four capsules: columns 64 apart, odd rows shifted 32, rows 32 apart. Each is
// jittered a few pixels and gets a random angle and colour pair.
QImage capsules() {
    const Fractal cloth(4, 4, 611);
    QImage image = render(
        256, 256, 1, [&](double x, double y) { return mix(hex(0x22303f), hex(0x33475a), cloth.at(x / 256, y / 256)); });
    const std::vector<std::pair<Colour, Colour>> pairs = {
        {hex(0xc0392b), hex(0xf2efe6)}, {hex(0x2e5fa8), hex(0xf0c43a)}, {hex(0x2f8a4a), hex(0xf2efe6)},
        {hex(0xe07b2a), hex(0x7a4a22)}, {hex(0x7a3f9a), hex(0xe8a8c8)}, {hex(0x1f8a8a), hex(0xe8e0d0)}};
    Random random(612);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Random is drawn in this loop order, so changing the loop changes the whole layout.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 4; ++column) {
            const QPointF at(column * 64 + (row % 2) * 32 + random.uniform(-4, 4),
                             row * 32 + 16 + random.uniform(-3, 3));
            const double angle = random.uniform(0, 180);
            const auto colours = random.pick(pairs);
            drawWrapped(p, image.size(), [&] {
                p.translate(at);
                p.rotate(angle);
                drawCapsule(p, 38, 8.5, colours.first, colours.second);
            });
        }
    return image;
}

// A web in every tile; its spokes meet the neighbours' spokes on the tile's edges.
QImage spider() {
    // Sixteen spokes from the centre end on the tile border and rings of thread cross them. Dew
    // drops and a hanging spider are painted on top.
    const Fractal night(3, 4, 621);
    QImage image = render(
        256, 256, 1, [&](double x, double y) { return mix(hex(0x120e1a), hex(0x2a2038), night.at(x / 256, y / 256)); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    constexpr int kSpokes = 16;
    const QPointF centre(128, 128);
    std::vector<QPointF> directions;
    for (int k = 0; k < kSpokes; ++k)
        directions.emplace_back(std::cos(k * 2 * kPi / kSpokes), std::sin(k * 2 * kPi / kSpokes));
    p.setPen(QPen(QColor(220, 225, 235, 170), 1.0));
    for (const QPointF& d : directions) {
        // This is the distance from the centre to the square border along d: 128 over the larger
        // component. At 22.5 degrees it is 128 / 0.924 = 139; on a diagonal it is 181, reaching
        // the corner.
        const double reach = 128 / std::max(std::abs(d.x()), std::abs(d.y()));
        p.drawLine(centre, centre + d * reach);
    }
    Random random(622);
    p.setPen(QPen(QColor(220, 225, 235, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    // Radii 9, 10.5, 12.3 and so on up to about 111 make 17 rings, each 17% wider than the last.
    for (double radius = 9; radius < 120; radius *= 1.17) {
        QPainterPath ring;
        // k runs up to kSpokes so the path returns to the first spoke. Each point takes a fresh
        // jitter of up to 3% of the radius.
        for (int k = 0; k <= kSpokes; ++k) {
            const QPointF point =
                centre + directions[static_cast<std::size_t>(k % kSpokes)] * (radius * random.uniform(0.97, 1.03));
            if (k == 0) {
                ring.moveTo(point);
            } else {
                // Each thread sags a little towards the middle.
                const QPointF middle = (ring.currentPosition() + point) / 2;
                // The control point is the chord's middle pulled 7% towards the centre.
                ring.quadTo(centre + (middle - centre) * 0.93, point);
            }
        }
        p.drawPath(ring);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 255, 200));
    for (int i = 0; i < 14; ++i) {
        // Each dew drop sits on a random spoke, 15 to 115 pixels out.
        const QPointF dew = centre + random.pick(directions) * random.uniform(15, 115);
        p.drawEllipse(dew, 1.3, 1.3);
    }
    // The spider, hanging below the hub by its thread.
    p.translate(150, 170);
    p.setPen(QPen(QColor(220, 225, 235, 170), 0.7));
    // The thread runs from just above the head to 60 pixels up.
    p.drawLine(QPointF(0, -6), QPointF(0, -60));
    p.setPen(QPen(QColor(20, 16, 18), 1.4));
    for (const double side : {-1.0, 1.0})
        for (int leg = 0; leg < 4; ++leg) {
            // Four legs per side at -50, -17, 16 and 49 degrees; side mirrors them in x.
            const double a = (-50 + leg * 33) * kPi / 180;
            const QPointF knee(side * 9 * std::cos(a), -9 * std::sin(a) - 4);
            p.drawLine(QPointF(0, 0), knee);
            // Each leg bends at a knee 9 pixels out, then its lower part reaches 5 pixels down.
            p.drawLine(knee, knee + QPointF(side * 6 * std::cos(a), 5));
        }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 18, 20));
    p.drawEllipse(QPointF(0, -3), 3.5, 3.5);
    p.drawEllipse(QPointF(0, 4), 5.5, 6.5);
    p.setBrush(QColor(170, 40, 30));
    // A small mark on the larger, lower ellipse.
    p.drawEllipse(QPointF(0, 5), 1.8, 2.4);
    return image;
}

// A faceted stone: an octagonal table with eight facets lit by their direction.
void drawGem(QPainter& p, double radius, const Colour& colour) {
    // octagon(r, k) is vertex k at (k + 0.5) * 45 degrees, so the octagon's flat sides face the
    // axes.
    const auto octagon = [](double r, int k) {
        const double a = (k + 0.5) * kPi / 4;
        return QPointF(r * std::cos(a), r * std::sin(a));
    };
    QRadialGradient setting(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.6);
    setting.setColorAt(0, QColor(150, 155, 165));
    setting.setColorAt(1, QColor(30, 32, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(setting);
    // The setting disc reaches 1.22 times the radius, a rim around the outer facets.
    p.drawEllipse(QPointF(0, 0), radius * 1.22, radius * 1.22);
    p.setPen(QPen(QColor(10, 10, 14, 160), 0.7));
    for (int k = 0; k < 8; ++k) {
        // The angle 1.25 pi points up and left in y-down coordinates. facing runs from -1 to 1 and
        // moves the facet's colour from 0.45 of colour towards a whitened colour.
        const double facing = std::cos((k + 0.5) * kPi / 4 - 1.25 * kPi);  // lit from the top left
        QPolygonF facet(
            {octagon(radius * 0.5, k), octagon(radius, k), octagon(radius, k + 1), octagon(radius * 0.5, k + 1)});
        p.setBrush(mix(colour * 0.45, mix(colour, hex(0xffffff), 0.35), 0.5 + 0.5 * facing).qcolor());
        p.drawPolygon(facet);
    }
    QPolygonF table;
    for (int k = 0; k < 8; ++k) table << octagon(radius * 0.5, k);
    QLinearGradient shine(-radius / 2, -radius / 2, radius / 2, radius / 2);
    shine.setColorAt(0, mix(colour, hex(0xffffff), 0.5).qcolor());
    shine.setColorAt(1, colour.qcolor());
    p.setBrush(shine);
    p.drawPolygon(table);
}

// A 128-pixel tile of brushed metal. Gems sit at (32, 32) and (96, 96) and domed studs at the
// other two quarter centres, making a checkerboard.
QImage gemboss() {
    const Fractal brushed(2, 32, 3, 631);
    QImage image = render(128, 128, 1, [&](double x, double y) {
        return mix(hex(0x2f3239), hex(0x4a4e57), brushed.at(x / 128, y / 128));
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const struct {
        QPointF at;
        Colour colour;
    } gems[] = {{{32, 32}, hex(0x9a1a2a)}, {{96, 96}, hex(0x1a3aa0)}};
    for (const auto& gem : gems)
        drawWrapped(p, image.size(), [&] {
            p.translate(gem.at);
            drawGem(p, 20, gem.colour);
        });
    for (const QPointF stud : {QPointF(96, 32), QPointF(32, 96)}) {
        // The gradient centre sits 2.5 pixels up and left of the stud's middle, so the highlight
        // is off-centre.
        QRadialGradient dome(stud + QPointF(-2.5, -2.5), 9);
        dome.setColorAt(0, QColor(220, 222, 228));
        dome.setColorAt(1, QColor(60, 62, 70));
        p.setPen(Qt::NoPen);
        p.setBrush(dome);
        p.drawEllipse(stud, 7, 7);
    }
    return image;
}

// Stacked arrowheads pointing up, edged in gold.
QImage arrow() {
    // t counts bands and rises with y and with distance from the middle of each 64-pixel column,
    // so lines of equal t form 45-degree chevrons. floor(t) mod 4 picks the band colour. The
    // 128-pixel tile holds two columns and eight bands, which is two full cycles.
    constexpr double kWidth = 64, kBand = 16;
    const Colour bands[4] = {hex(0x5a1a1a), hex(0xc9a66b), hex(0x1f3f3f), hex(0xc9a66b)};
    const Fractal weave(8, 8, 2, 641);
    return render(128, 128, 3, [&](double x, double y) {
        const double t = (y + std::abs(std::fmod(x, kWidth) - kWidth / 2)) / kBand;
        const Colour c = bands[wrap(static_cast<int>(std::floor(t)), 4)] * (0.9 + 0.15 * weave.at(x / 128, y / 128));
        // The distance to the nearest band boundary in t, times 16, is vertical pixels. Dividing
        // by sqrt 2 gives the perpendicular distance to the 45-degree edge, where the gold line is
        // drawn.
        const double edge = std::abs(fraction(t + 0.5) - 0.5) * kBand / std::sqrt(2.0);
        return mix(hex(0xe8c46a), c, smoothstep(0.5, 1.3, edge));
    });
}

// Staggered dots: rows 32 apart, odd rows shifted 16, dots of radius 8.5, shadows offset 1.5 right
// and 2 down. Only the point's own row is searched, since a dot and its shadow stay inside their
// 32-pixel row.
QImage dots() {
    constexpr double kCell = 32, kDot = 8.5;
    return render(128, 128, 3, [&](double x, double y) {
        const int row = static_cast<int>(y / kCell);
        const double shift = (row % 2) * kCell / 2;
        const double cy = row * kCell + kCell / 2;
        double d = 1e9, shadow = 1e9;
        // k from -1 to 4 places centres from left of the tile to past its right edge, so dots cut
        // by the edges are found from both sides.
        for (int k = -1; k <= 4; ++k) {
            const double cx = k * kCell + kCell / 2 + shift;
            d = std::min(d, std::hypot(x - cx, y - cy));
            shadow = std::min(shadow, std::hypot(x - cx - 1.5, y - cy - 2));
        }
        // With the edges reversed, darkening is full within kDot of the shadow centre and gone by
        // kDot + 2.
        Colour c = hex(0x1c3a4f) * (1 - 0.35 * smoothstep(kDot + 2, kDot, shadow));
        const Colour dot = mix(hex(0xf3ead4), hex(0xcfc2a2), smoothstep(0, kDot, d));
        // The dot blends in over one pixel around its radius.
        return mix(c, dot, smoothstep(kDot + 0.5, kDot - 0.5, d));
    });
}

// Card suits in a gold trellis on burgundy.
QImage canfield() {
    // A diagonal trellis with lines every 64 in x + y and x - y, then eight suit glyphs at the
    // centres of the trellis diamonds.
    const Fractal cloth(4, 4, 651);
    QImage image = render(128, 128, 3, [&](double x, double y) {
        const double a = (x + y) / 64, b = (x - y) / 64;
        const double line =
            std::min(std::abs(fraction(a + 0.5) - 0.5), std::abs(fraction(b + 0.5) - 0.5)) * 64 / std::sqrt(2.0);
        const Colour ground = hex(0x3d0c16) * (0.85 + 0.25 * cloth.at(x / 128, y / 128));
        return mix(hex(0xb08a3a), ground, smoothstep(0.4, 1.2, line));
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Sans");
    font.setPixelSize(24);
    const QString suits[4] = {QStringLiteral("\u2660"), QStringLiteral("\u2665"), QStringLiteral("\u2663"),
                              QStringLiteral("\u2666")};
    const QPointF centres[8] = {{32, 0}, {96, 0}, {0, 32}, {64, 32}, {32, 64}, {96, 64}, {0, 96}, {64, 96}};
    for (int i = 0; i < 8; ++i) {
        QPainterPath glyph;
        // The index i + i / 4 shifts the second four by one, so each of the four glyphs falls on
        // two centres.
        glyph.addText(0, 0, font, suits[(i + i / 4) % 4]);
        // Text is laid out from its baseline, so the offset moves the glyph's bounding-box centre
        // onto the target centre.
        const QPointF offset = centres[i] - glyph.boundingRect().center();
        const bool red = (i + i / 4) % 2 == 1;
        drawWrapped(p, image.size(), [&] {
            p.translate(offset);
            p.fillPath(glyph, red ? QColor(232, 216, 176, 220) : QColor(201, 164, 74, 230));
        });
    }
    return image;
}

// A card back's trellis: fine lines, every fourth one bright, jewels where they cross and in
// the middle of the large diamonds.
QImage freecell() {
    // a and b step by one every 16 pixels along the diagonals. Fine lines lie at each integer and
    // bright lines at every fourth. Large-diamond middles lie where a / 4 and b / 4 both have
    // fraction 0.5.
    static constexpr double kLine = 16;
    return render(128, 128, 3, [&](double x, double y) {
        const double a = (x + y) / kLine, b = (x - y) / kLine;
        // Pixel distances to the nearest fine line, bright line and large diamond's middle.
        const auto fine = [](double t) { return std::abs(fraction(t + 0.5) - 0.5) * kLine / std::sqrt(2.0); };
        const auto bright = [](double t) { return std::abs(fraction(t / 4 + 0.5) - 0.5) * 4 * kLine / std::sqrt(2.0); };
        const auto middle = [](double t) { return std::abs(fraction(t / 4) - 0.5) * 4 * kLine / std::sqrt(2.0); };
        Colour c = hex(0x16386a);
        c = mix(hex(0x4f7ab8), c, smoothstep(0.2, 0.9, std::min(fine(a), fine(b))));
        c = mix(hex(0xe6eef8), c, smoothstep(0.5, 1.3, std::min(bright(a), bright(b))));
        // Where two bright lines cross, a white dot of about 3 pixels radius.
        c = mix(hex(0xf4f7fb), c, smoothstep(2.5, 3.5, std::hypot(bright(a), bright(b))));
        const double jewel = std::hypot(middle(a), middle(b));
        // Each large diamond's jewel is white out to about 5 pixels, then red inside about 3.6,
        // giving a red stone with a white rim.
        c = mix(hex(0xf4f7fb), c, smoothstep(4.5, 5.3, jewel));
        return mix(hex(0xc8323a), c, smoothstep(3.2, 4.0, jewel));
    });
}

// Nested gold diamonds on black, with pinstripes.
QImage deco() {
    // d is the diamond metric to the nearer of two centres per 64 by 128 cell: (32, 64), and the
    // corners from the shifted coordinates. d = 1 is where diamonds meet.
    const Fractal lacquer(4, 4, 661);
    return render(128, 128, 3, [&](double x, double y) {
        const auto diamond = [](double dx, double dy) { return std::abs(dx) / 32 + std::abs(dy) / 64; };
        // Diamonds 64 wide and 128 high fill the plane from two centres per tile.
        const double d = std::min({diamond(std::fmod(x, 64) - 32, std::fmod(y, 128) - 64),
                                   diamond(std::fmod(x + 32, 64) - 32, std::fmod(y + 64, 128) - 64)});
        // diamond grows by 1/32 per pixel in x and 1/64 in y. One over the hypot of those, about
        // 28.6, converts a change in d into pixels across the diamond's edges.
        const double pixels = 1 / std::hypot(1.0 / 32, 1.0 / 64);
        Colour c = hex(0x0e0e10) * (0.9 + 0.3 * lacquer.at(x / 128, y / 128));
        // The second colour fills the band between rings 0.5 and 0.75.
        if (d > 0.5 && d < 0.75) c = hex(0x0f3a3a);
        // Beyond d = 0.8, vertical pinstripes one pixel wide are drawn every 6 pixels.
        if (d > 0.8 && std::abs(std::fmod(x, 6) - 3) < 0.5) c = hex(0x8a7440);
        double line = 1e9;
        // Gold outlines at d = 0.25, 0.5, 0.75 and 1, each blended over about a pixel.
        for (const double ring : {0.25, 0.5, 0.75, 1.0}) line = std::min(line, std::abs(d - ring) * pixels);
        return mix(hex(0xd4af5a), c, smoothstep(0.5, 1.2, line));
    });
}

}  // namespace

// Registers each texture under its output file name; deco is stored as deco1.jpg.
void addOrnamentTextures(Painters& painters) {
    painters["scales.jpg"] = scales;
    painters["fan.jpg"] = fan;
    painters["capsules.jpg"] = capsules;
    painters["spider.jpg"] = spider;
    painters["gemboss.jpg"] = gemboss;
    painters["arrow.jpg"] = arrow;
    painters["dots.jpg"] = dots;
    painters["canfield.jpg"] = canfield;
    painters["freecell.jpg"] = freecell;
    painters["deco1.jpg"] = deco;
}

}  // namespace textures
