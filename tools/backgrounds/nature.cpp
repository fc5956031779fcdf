// Skies, water, ice, stone, wood, metal and plants.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/backgrounds/texture_kit.h"
#include "tools/backgrounds/textures.h"

namespace textures {
namespace {

// Builds fifteen texture images and registers them by file name in addNatureTextures. Most are
// per-pixel functions passed to render, which sample Fractal noise or Cells in tile units u = x /
// 256, v = y / 256. leaves, snow and daisy render a ground first and then paint shapes over it
// with a QPainter through drawWrapped. The three draw helpers paint one shape around the painter's
// origin, so callers translate and rotate first. Each Random is drawn from in a fixed order, so
// reordering the draws changes the layout.
constexpr double kTau = 2 * std::numbers::pi;

// Three noise fields are layered. haze varies the sky tone. clouds decides coverage: none below
// 0.5 and full above 0.75. shade is sampled slightly offset and picks between the two cloud tones.
QImage sky() {
    const Fractal clouds(4, 6, 101), shade(4, 4, 102), haze(2, 3, 103);
    return render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        const Colour blue = mix(hex(0x2f6db5), hex(0x5e9ad8), haze.at(u, v));
        const Colour cloud = mix(hex(0xb9c6d8), hex(0xffffff), smoothstep(0.3, 0.7, shade.at(u + 0.02, v + 0.03)));
        return mix(blue, cloud, smoothstep(0.5, 0.75, clouds.at(u, v)));
    });
}

// Paints one leaf centred on the origin along the x axis, shadow first so the leaf covers it. Each
// quadratic's control point lies width from the axis, so the leaf's real half-thickness is width /
// 2, which is why the gradient runs from -width / 2 to width / 2.
void drawLeaf(QPainter& p, double length, double width, const Colour& colour) {
    QPainterPath leaf;
    leaf.moveTo(-length / 2, 0);
    leaf.quadTo(0, -width, length / 2, 0);
    leaf.quadTo(0, width, -length / 2, 0);
    p.save();
    // The shadow is the same path shifted 2.5 pixels down and right; save and restore keep that
    // shift off the leaf itself.
    p.translate(2.5, 2.5);
    p.fillPath(leaf, QColor(0, 0, 0, 90));
    p.restore();
    QLinearGradient light(0, -width / 2, 0, width / 2);
    light.setColorAt(0, mix(colour, hex(0xffffff), 0.15).qcolor());
    light.setColorAt(1, (colour * 0.7).qcolor());
    p.fillPath(leaf, light);
    p.setPen(QPen((colour * 0.55).qcolor(), 1.0));
    // The midrib starts 4 pixels beyond the left tip, so it sticks out as a stalk.
    p.drawLine(QPointF(-length / 2 - 4, 0), QPointF(length / 2 - 2, 0));
    p.setPen(QPen((colour * 0.65).qcolor(0.8), 0.7));
    // t takes -0.25, -0.07, 0.11 and 0.29, giving four pairs of side veins. Each slants forward by
    // 0.12 of the length and stops at 0.42 of width, inside the 0.5 edge.
    for (double t = -0.25; t <= 0.3; t += 0.18) {
        p.drawLine(QPointF(t * length, 0), QPointF(t * length + length * 0.12, -width * 0.42));
        p.drawLine(QPointF(t * length, 0), QPointF(t * length + length * 0.12, width * 0.42));
    }
}

// A noise ground, then 100 leaves with random place, angle, length 26 to 44 and colour; width is
// 0.42 of length, and later leaves lie over earlier ones.
QImage leaves() {
    const Fractal ground(4, 4, 111);
    QImage image = render(256, 256, 1, [&](double x, double y) {
        return mix(hex(0x1e2611), hex(0x3b3116), ground.at(x / 256, y / 256));
    });
    const std::vector<Colour> colours = {hex(0x4f7d2b), hex(0x6b8f2a), hex(0x8a9a2b), hex(0xc9a227),
                                         hex(0xc8641e), hex(0xa33a1c), hex(0x7a4a1f), hex(0x3f6b25)};
    Random random(112);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 100; ++i) {
        const QPointF at(random.uniform(0, 256), random.uniform(0, 256));
        const double angle = random.uniform(0, 360), length = random.uniform(26, 44);
        const Colour colour = random.pick(colours);
        drawWrapped(p, image.size(), [&] {
            p.translate(at);
            p.rotate(angle);
            drawLeaf(p, length, length * 0.42, colour);
        });
    }
    return image;
}

// Four plank rows of 64 pixels. In each row, joints splits the row into a first board between
// joint[0] and joint[1] and a second board over the rest, wrapping across the edge. Each board
// gets its own noise offset and brightness, and seams and joints are darkened.
QImage wood() {
    const Fractal warp(1, 4, 3, 121), streaks(1, 64, 3, 122), figure(2, 6, 3, 123);
    constexpr int kPlank = 64;
    // Two boards per plank row; the second runs over the tile's edge.
    const double joints[4][2] = {{0.18, 0.71}, {0.43, 0.93}, {0.05, 0.58}, {0.3, 0.82}};
    return render(256, 256, 2, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        // For y below 256, plank is 0 to 3, one row of joints each.
        const int plank = static_cast<int>(y) / kPlank;
        const double* joint = joints[plank];
        const bool firstBoard = u > joint[0] && u < joint[1];
        // Example: y = 130, u = 0.3 gives plank 2 and joints {0.05, 0.58}, so firstBoard is true
        // and shift = 0.74 + 0.5 = 1.24.
        const double shift = plank * 0.37 + (firstBoard ? 0.5 : 0.0);
        // Growth rings seen from the side: thin dark lines along the board, gently waving.
        const double rings = v * 28 + warp.at(u + shift, v) * 4 + figure.at(u + shift, v) * 1.5;
        // late rises over 0.55 to 0.9 of each ring period and falls back to zero over 0.92 to 1,
        // making a dark band that ends sharply. v * 28 changes by a whole 28 over the tile, so the
        // ring phase matches at top and bottom apart from the noise terms.
        const double late = smoothstep(0.55, 0.9, fraction(rings)) * (1 - smoothstep(0.92, 1.0, fraction(rings)));
        const Colour c = ramp({hex(0xd7a66e), hex(0xb97f46), hex(0x8a5a2e)},
                              0.25 + late * 0.55 + (streaks.at(u + shift, v) - 0.5) * 0.5) *
                         (0.9 + 0.05 * (plank % 3) + (firstBoard ? 0.04 : 0.0));
        // seam and butt are pixel distances to the nearest plank edge and the nearest joint. At y
        // = 130 the seam is min(2, 62) = 2, beyond the 1.4 fade, so the colour is unchanged; on a
        // line it drops to 0.45.
        const double seam = std::min(std::fmod(y, kPlank), kPlank - std::fmod(y, kPlank));
        const double butt = std::min(std::abs(wrapDelta(u, joint[0])), std::abs(wrapDelta(u, joint[1]))) * 256;
        return c * (0.45 + 0.55 * smoothstep(0.0, 1.4, std::min(seam, butt)));
    });
}

// Stars come from a per-pixel hash. Only pixels above 0.9955, about 0.45%, become stars, and they
// brighten in proportion to how far they exceed the threshold.
QImage yukon() {
    const Fractal sky(3, 3, 4, 131), rays(24, 2, 3, 132), drift(4, 1, 3, 133);
    return render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        Colour c = mix(hex(0x040a1c), hex(0x0b1b3b), sky.at(u, v));
        const double star = hash01(static_cast<int>(x), static_cast<int>(y), 134);
        if (star > 0.9955) c = mix(c, hex(0xf4f7ff), (star - 0.9955) / 0.0045);
        // The aurora's lower edge lies near v = 0.55. Its sine terms have whole periods in u, so
        // the edge meets itself across the left and right sides; noise adds waver.
        const double line =
            0.55 + 0.1 * std::sin(kTau * u) + 0.05 * std::sin(kTau * (3 * u) + 1) + 0.12 * (drift.at(u, v) - 0.5);
        const double d = wrapDelta(v, line);  // below the line when positive
        // Glow falls off fast below the line (rate 45) and slowly above it (rate 7). It is
        // streaked by rays and cut to zero once |d| reaches 0.5.
        double glow = d > 0 ? std::exp(-d * 45) : std::exp(d * 7);
        glow *= (0.35 + 0.9 * rays.at(u, v)) * smoothstep(0.5, 0.3, std::abs(d));
        // The colour moves from the first tone at the line to the second tone 0.35 above it.
        const Colour light = mix(hex(0x37f08c), hex(0x7a4de0), smoothstep(0.0, 0.35, -d));
        // The light is added to the sky rather than mixed, so stars still show through.
        return c + light * (glow * 0.85);
    });
}

// Domain warping: a and b shift where wisps is sampled. 1 - turbulence is high where the
// turbulence is low, and the power 2.4 keeps most pixels near the darkest stop. Bright streaks
// remain only along those ridges.
QImage blueGhost() {
    const Fractal a(3, 4, 141), b(3, 4, 142), wisps(3, 5, 143);
    return render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        const double ridge = 1 - wisps.turbulence(u + 0.35 * a.at(u, v), v + 0.35 * b.at(u, v));
        return ramp({hex(0x040a1c), hex(0x0c2350), hex(0x2c66ad), hex(0xbfe4ff)}, std::pow(ridge, 2.4));
    });
}

// Two rounds of domain warping. q from f1 and f2 moves the points where r is sampled, and r moves
// the point for the final noise n, which picks the ramp colour. qx also darkens broad areas by up
// to half.
QImage greenSwirl() {
    const Fractal f1(2, 5, 151), f2(2, 5, 152), f3(2, 5, 153), f4(2, 5, 154), f5(3, 5, 155);
    return render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        const double qx = f1.at(u, v), qy = f2.at(u + 0.52, v + 0.13);
        const double rx = f3.at(u + 1.7 * qx, v + 1.7 * qy), ry = f4.at(u + 1.7 * qx + 0.3, v + 1.7 * qy + 0.8);
        const double n = f5.at(u + 1.5 * rx, v + 1.5 * ry);
        const Colour c = ramp({hex(0x08240f), hex(0x1c5a27), hex(0x4c9a3a), hex(0xb9da6c)}, n);
        return mix(c, hex(0x0e3a2a), smoothstep(0.3, 0.8, qx) * 0.5);
    });
}

// Turns points near a centre about it, less with distance: a stripe pattern seen through a few
// of these swirls.
QImage greySwirl() {
    // Centre and radius are in tile units; turn is the rotation in radians at the centre.
    struct Twirl {
        double x, y, radius, turn;
    };
    Random random(161);
    std::vector<Twirl> twirls;
    // Nine twirls, each with radius 0.16 to 0.3 and a turn of 2 to 4 radians in either direction.
    for (int i = 0; i < 9; ++i)
        twirls.push_back({random.uniform(0, 1), random.uniform(0, 1), random.uniform(0.16, 0.3),
                          random.uniform(2, 4) * (random.chance(0.5) ? 1 : -1)});
    const Fractal wobble(3, 3, 162);
    return render(256, 256, 2, [&](double x, double y) {
        double u = x / 256, v = y / 256;
        // Twirls apply in order, each to the point the earlier ones have already moved. wrapDelta
        // lets a twirl near one edge reach across it.
        for (const Twirl& t : twirls) {
            const double dx = wrapDelta(u, t.x), dy = wrapDelta(v, t.y), d = std::hypot(dx, dy);
            if (d >= t.radius) continue;
            // The angle shrinks with the square of the remaining distance and is zero at the rim,
            // so nothing jumps at the boundary; at d = radius / 2 it is turn / 4.
            const double angle = t.turn * std::pow(1 - d / t.radius, 2);
            u = t.x + dx * std::cos(angle) - dy * std::sin(angle);
            v = t.y + dx * std::sin(angle) + dy * std::cos(angle);
        }
        // The whole coefficients 5 and 3 let the stripes repeat across the tile.
        const double s = std::sin(kTau * (5 * u + 3 * v) + 2.5 * wobble.at(u, v));
        return ramp({hex(0x38393e), hex(0x5f6067), hex(0x8e8f97), hex(0xbdbec6)}, 0.5 + 0.5 * s);
    });
}

// Each of sixteen large cells gets a random tint, shaded by the point's vertical offset in its
// cell and frosted with noise. Bright lines mark points almost equally near two cell points, at
// both the large and the fine scale.
QImage blueIce() {
    const Cells big(16, 171), small(70, 172);
    const Fractal frost(6, 4, 173);
    Random random(174);
    // tints holds one entry per cell of big and is indexed by cell.index, so both counts must stay
    // 16.
    std::vector<double> tints(16);
    for (double& t : tints) t = random.uniform(0, 1);
    return render(256, 256, 2, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        const auto cell = big.nearest(u, v);
        const auto fine = small.nearest(u, v);
        const double tint = tints[static_cast<std::size_t>(cell.index)];
        Colour c = ramp({hex(0x2a6fa8), hex(0x5aa7d6), hex(0x9fd6ee)}, tint * 0.7 + cell.offset.y() * 2 + 0.2);
        c = mix(c, hex(0xe8f6ff), frost.at(u, v) * 0.3);
        // crack is 1 where second - first is 0 and fades out by 0.008, about 2 pixels. hairline
        // does the same for the fine cells over 0.004 and is drawn at lower strength.
        const double crack = 1 - smoothstep(0.0, 0.008, cell.second - cell.first);
        const double hairline = 1 - smoothstep(0.0, 0.004, fine.second - fine.first);
        return mix(c, hex(0xf4fbff), std::max(crack * 0.9, hairline * 0.35));
    });
}

// Draws six arms 60 degrees apart, each with branch pairs at 45% and 70% of its length. Branch
// length is radius * (1 - at) * 0.7, which is 0.385 and 0.21 of radius, so outer branches are
// shorter. Each branch tip leans outwards by 0.6 of its length.
void drawSnowflake(QPainter& p, double radius, double width) {
    p.setPen(QPen(QColor(255, 255, 255, 215), width, Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 6; ++arm) {
        p.save();
        p.rotate(arm * 60);
        p.drawLine(QPointF(0, 0), QPointF(radius, 0));
        for (double at : {0.45, 0.7}) {
            const double branch = radius * (1 - at) * 0.7;
            p.drawLine(QPointF(radius * at, 0), QPointF(radius * at + branch * 0.6, -branch));
            p.drawLine(QPointF(radius * at, 0), QPointF(radius * at + branch * 0.6, branch));
        }
        p.restore();
    }
}

// A noise night ground, then 170 dots of radius 0.6 to 1.9 with random opacity, then a snowflake
// at each point of spots.
QImage snow() {
    const Fractal night(3, 4, 181);
    QImage image = render(
        256, 256, 1, [&](double x, double y) { return mix(hex(0x1b2842), hex(0x3a5176), night.at(x / 256, y / 256)); });
    Random random(182);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 170; ++i) {
        const QPointF at(random.uniform(0, 256), random.uniform(0, 256));
        const double r = random.uniform(0.6, 1.9);
        p.setBrush(QColor(255, 255, 255, random.integer(110, 230)));
        drawWrapped(p, image.size(), [&] { p.drawEllipse(at, r, r); });
    }
    const Cells spots(16, 183);
    for (const QPointF spot : spots.points()) {
        // Points of spots lie in the unit square, so scaling by 256 gives pixels.
        const QPointF at = spot * 256;
        // The angle goes up to 60 degrees only, since a flake repeats every 60. Flakes with radius
        // above 11 get the thicker stroke.
        const double radius = random.uniform(6, 16), angle = random.uniform(0, 60);
        drawWrapped(p, image.size(), [&] {
            p.translate(at);
            p.rotate(angle);
            drawSnowflake(p, radius, radius > 11 ? 1.6 : 1.1);
        });
    }
    return image;
}

// Four sets of rings on a height field, lit through a normal built from the slope, with a sharp
// highlight on top.
QImage ripples() {
    struct Drop {
        double x, y, wavelength, phase;
    };
    Random random(191);
    std::vector<Drop> drops;
    for (const QPointF at : {QPointF(0.22, 0.27), QPointF(0.7, 0.2), QPointF(0.45, 0.72), QPointF(0.9, 0.8)})
        drops.push_back({at.x(), at.y(), random.uniform(0.05, 0.07), random.uniform(0, kTau)});
    const auto height = [&](double u, double v) {
        double h = 0;
        for (const Drop& d : drops) {
            const double r = std::hypot(wrapDelta(u, d.x), wrapDelta(v, d.y));
            // Each wave fades with distance at rate 1 / 0.12, so a drop mostly affects points
            // within a few tenths of the tile.
            h += std::sin(kTau * r / d.wavelength + d.phase) * std::exp(-r / 0.12);
        }
        return h;
    };
    // e is half a pixel in tile units. Each central difference below spans one pixel, which costs
    // four height calls per pixel, each summing every drop.
    const double e = 0.5 / 256;
    return render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        const double gx = (height(u + e, v) - height(u - e, v)) / (2 * e) * 0.004;
        const double gy = (height(u, v + e) - height(u, v - e)) / (2 * e) * 0.004;
        // This is a diffuse term: the normal (-gx, -gy, 1), normalised, dotted with (-0.5, -0.6,
        // 0.62). A flat spot gives 0.62.
        const double light = (-gx * -0.5 + -gy * -0.6 + 0.62) / std::sqrt(gx * gx + gy * gy + 1);
        const Colour water = ramp({hex(0x0a3a52), hex(0x16708a), hex(0x4fb3c8), hex(0xd8f4fa)}, light);
        // light to the power 24 adds white only where light is near 1, at most half strength.
        return water + hex(0xffffff) * (std::pow(std::max(light, 0.0), 24) * 0.5);
    });
}

// Two families of veins, each the zero crossings of a sine bent by turbulence; |sin| near 0 marks
// a vein. The power 5 makes broad veins wide and soft, and 16 makes fine veins narrow. Whole
// coefficients in u and v let the sines repeat across the tile.
QImage marble() {
    const Fractal veins(2, 6, 201), fine(4, 5, 202), cloud(3, 5, 203);
    return render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        // Soft broad veins across the slab, fine sharp ones between them.
        const double broad = std::abs(std::sin(kTau * (u + 2 * v) + 3.5 * veins.turbulence(u, v)));
        const double sharp = std::abs(std::sin(kTau * (3 * u - v) + 2.5 * fine.turbulence(u, v)));
        Colour c = ramp({hex(0xc9c4bb), hex(0xe4e0d8), hex(0xf4f1ec)}, cloud.at(u, v));
        c = mix(c, hex(0x8e8a84), std::pow(1 - broad, 5) * 0.55);
        return mix(c, hex(0x6e6a66), std::pow(1 - sharp, 16) * 0.5);
    });
}

// A shadow disc offset down and right, 15 petals, and a heart whose radial gradient is lit from
// the upper left. Each petal is an ellipse centred 0.55 r out with half-axes 0.45 r and 0.14 r, so
// it spans 0.1 r to r, and its gradient runs along it.
void drawDaisy(QPainter& p, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(2, 2.5), r * 1.02, r * 1.02);
    constexpr int kPetals = 15;
    for (int i = 0; i < kPetals; ++i) {
        p.save();
        p.rotate(360.0 * i / kPetals);
        QLinearGradient shade(0, 0, r, 0);
        shade.setColorAt(0, QColor(214, 214, 206));
        shade.setColorAt(1, QColor(255, 255, 252));
        p.setBrush(shade);
        p.setPen(QPen(QColor(170, 170, 160, 140), 0.6));
        p.drawEllipse(QPointF(r * 0.55, 0), r * 0.45, r * 0.14);
        p.restore();
    }
    QRadialGradient heart(QPointF(-r * 0.08, -r * 0.08), r * 0.3);
    heart.setColorAt(0, QColor(255, 224, 80));
    heart.setColorAt(1, QColor(214, 140, 20));
    p.setBrush(heart);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), r * 0.26, r * 0.26);
}

// A grass ground from fine and broad noise, then one daisy of radius 11 to 21 pixels at each point
// of spots.
QImage daisy() {
    const Fractal blades(24, 3, 3, 211), patches(3, 3, 212);
    QImage image = render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        return ramp({hex(0x1d4a16), hex(0x2f6b1f), hex(0x5b8f2c)}, blades.at(u, v) * 0.7 + patches.at(u, v) * 0.4);
    });
    Random random(213);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Cells spots(16, 214);
    for (const QPointF spot : spots.points()) {
        const QPointF at = spot * 256;
        const double r = random.uniform(11, 21), angle = random.uniform(0, 30);
        drawWrapped(p, image.size(), [&] {
            p.translate(at);
            p.rotate(angle);
            drawDaisy(p, r);
        });
    }
    return image;
}

// Over a mottled base, single pixels with fleck above 0.975 turn dark, and so do 2x2 blocks with
// clump above 0.993. Pixels with fleck below 0.012 turn light unless their block is dark.
// addSpeckle then goes over the whole image.
QImage redSpeck() {
    const Fractal mottle(4, 4, 221);
    QImage image = render(256, 256, 1, [&](double x, double y) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const Colour base = mix(hex(0x741014), hex(0xa41d1f), mottle.at(x / 256, y / 256));
        // Dividing by 2 gives each 2x2 block the same clump value.
        const double fleck = hash01(ix, iy, 222), clump = hash01(ix / 2, iy / 2, 223);
        if (fleck > 0.975 || clump > 0.993) return hex(0x3a0606);
        if (fleck < 0.012) return hex(0xd88070);
        return base;
    });
    addSpeckle(image, 224, 0.12);
    return image;
}

// Hammered gold: each dimple tilts the light by how far from its middle a point lies.
QImage klondike() {
    // The offset to the nearest dent point, times 9, tilts the surface, which is lit with the same
    // formula as ripples. Example: offset (0.02, 0) gives nx 0.18 and light (-0.09 + 0.62) / 1.016
    // = 0.52.
    const Cells dents(70, 231);
    const Fractal tarnish(3, 4, 232);
    return render(256, 256, 2, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        const auto n = dents.nearest(u, v);
        const double slope = 9.0;
        const double nx = n.offset.x() * slope, ny = n.offset.y() * slope;
        const double light = (nx * -0.5 + ny * -0.6 + 0.62) / std::sqrt(nx * nx + ny * ny + 1);
        // Points near a border between two dents are pushed up the ramp as ridges.
        const double ridge = 1 - smoothstep(0.0, 0.01, n.second - n.first);
        const Colour gold =
            ramp({hex(0x4a3008), hex(0x9c6d18), hex(0xdcb040), hex(0xfff0b0)}, light * 0.9 + ridge * 0.15);
        return mix(gold, hex(0x5a3e12), tarnish.at(u, v) * 0.25);
    });
}

// If both noises lie in 0 to 1, the brightness factor runs from 0.9 to 1.12; addSpeckle then adds
// grain.
QImage greenFelt() {
    const Fractal mottle(3, 5, 241), nap(32, 2, 242);
    QImage image = render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        return hex(0x0c6a2e) * (0.9 + 0.14 * mottle.at(u, v) + 0.08 * nap.at(u, v));
    });
    addSpeckle(image, 243, 0.14);
    return image;
}

}  // namespace

// Registers each texture under its output file name. Assigning by key means a repeated name would
// replace the earlier painter.
void addNatureTextures(Painters& painters) {
    painters["sky.jpg"] = sky;
    painters["leaves.jpg"] = leaves;
    painters["wood.jpg"] = wood;
    painters["yukon.jpg"] = yukon;
    painters["blueghost.jpg"] = blueGhost;
    painters["greenswirl.jpg"] = greenSwirl;
    painters["greyswirl.jpg"] = greySwirl;
    painters["blueice.jpg"] = blueIce;
    painters["snow.jpg"] = snow;
    painters["ripples.jpg"] = ripples;
    painters["marble.jpg"] = marble;
    painters["daisy.jpg"] = daisy;
    painters["redspeck.jpg"] = redSpeck;
    painters["klondike.jpg"] = klondike;
    painters["greenfelt.jpg"] = greenFelt;
}

}  // namespace textures
