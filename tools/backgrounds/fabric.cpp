// Rugs, felt, knits, weaves, rope and curtains.

#include <cmath>
#include <numbers>

#include "tools/backgrounds/texture_kit.h"
#include "tools/backgrounds/textures.h"

namespace textures {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTau = 2 * kPi;

// Coarse tufts of pile over a mottled ground.
QImage greenRug() {
    // u and v map the 256-pixel tile onto 0..1 for the noise, and the weighted sum is scaled by
    // 0.95 before picking a colour on the ramp.
    const Fractal mottle(3, 5, 301), tufts(48, 2, 302);
    QImage image = render(256, 256, 1, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        const double pile = tufts.at(u, v) * 0.6 + mottle.at(u, v) * 0.5;
        return ramp({hex(0x123510), hex(0x22561c), hex(0x3f7a2e), hex(0x679a46)}, pile * 0.95);
    });
    addSpeckle(image, 303, 0.3);
    return image;
}

QImage rope() {
    // The rows are 32 pixels high, and `across` runs from −1 to 1 over the rope body with a
    // 2-pixel gap each side: |local − 16| ≥ 14 falls in the dark gap. The body term sqrt(1 −
    // across²) shades a round cross-section.
    constexpr double kRope = 32, kStrand = 16;
    const Fractal fibres(64, 16, 2, 311);
    return render(256, 256, 2, [&](double x, double y) {
        const double local = std::fmod(y, kRope);
        const int row = static_cast<int>(y / kRope);
        const double across = (local - kRope / 2) / (kRope / 2 - 2);
        if (std::abs(across) >= 1) return hex(0x24180c);
        const double body = std::sqrt(1 - across * across);
        // The strand phase slants with height in the row and moves 7 pixels along from row to row.
        // sin(π s) lights the middle of each strand, and the (1 − s) factor makes one side of it
        // brighter.
        const double s = fraction((x + local * 1.1 + row * 7) / kStrand);
        const double strand = std::sin(kPi * s) * (0.75 + 0.25 * (1 - s));
        const double fibre = fibres.at(x / 256, y / 256);
        return ramp({hex(0x3a2914), hex(0x8a6838), hex(0xc9a46a), hex(0xeed7a4)},
                    body * (0.35 + 0.65 * strand) * (0.85 + 0.3 * fibre));
    });
}

QImage argyle() {
    // Diamonds 64 wide and 96 high; the tile holds two by two.
    const Fractal knit(64, 96, 2, 321);
    return render(128, 192, 2, [&](double x, double y) {
        // a and b are diagonal coordinates counting diamond widths. The parity of floor(a) +
        // floor(b) alternates the two diamond colours.
        const double a = x / 64 + y / 96, b = x / 64 - y / 96;
        const bool dark = (static_cast<int>(std::floor(a)) + static_cast<int>(std::floor(b))) % 2 == 0;
        Colour c = dark ? hex(0x1c2846) : hex(0x6b1e2c);
        // Where floor(a) − floor(b) is a multiple of 4, the dark diamonds along that diagonal band
        // take a third colour.
        if (static_cast<int>(std::floor(a) - std::floor(b)) % 4 == 0 && dark) c = hex(0x2f4f4a);
        // The distance across a line of a is Δa divided by the gradient of a, hypot(1/64, 1/96) ≈
        // 0.0188, so one unit is about 53 pixels.
        const double pixelsPerUnit = 1 / std::hypot(1.0 / 64, 1.0 / 96);
        // The overlaid lines cross the middles of the diamonds.
        const double lineA = std::abs(fraction(a) - 0.5) * pixelsPerUnit;
        const double lineB = std::abs(fraction(b) - 0.5) * pixelsPerUnit;
        // Each line is dashed by the other coordinate: it is on where fraction(4 × other) < 0.6,
        // which gives four dashes per diamond side.
        const bool dashA = fraction(b * 4) < 0.6, dashB = fraction(a * 4) < 0.6;
        // Lines are full within 0.6 pixels of their centre and fade to nothing at 1.4 pixels.
        const double stitch =
            std::max(dashA ? 1 - smoothstep(0.6, 1.4, lineA) : 0.0, dashB ? 1 - smoothstep(0.6, 1.4, lineB) : 0.0);
        c = mix(c, hex(0xd9c28a), stitch);
        return c * (0.9 + 0.2 * knit.at(x / 128, y / 192));
    });
}

// Blocks of three strands, turning a quarter at every block.
QImage weave3() {
    constexpr double kBlock = 32, kStrand = kBlock / 3;
    const Fractal grain(4, 64, 2, 331);
    return render(128, 128, 2, [&](double x, double y) {
        // Blocks alternate direction in a checkerboard. `across` finds the place within one of
        // three strands of 32/3 pixels, and `along` the distance to the block's ends.
        const int bx = static_cast<int>(x / kBlock), by = static_cast<int>(y / kBlock);
        const bool horizontal = (bx + by) % 2 == 0;
        const double across = horizontal ? std::fmod(y, kBlock) : std::fmod(x, kBlock);
        const double along = horizontal ? std::fmod(x, kBlock) : std::fmod(y, kBlock);
        const double pos = fraction(across / kStrand);
        // The 0.6 power flattens the sine into a rounder strand, and the 0.25 floor keeps the gaps
        // between strands dark but not black.
        double shade = 0.25 + 0.75 * std::pow(std::sin(kPi * pos), 0.6);
        // Strands darken within 7 pixels of where they pass under the next block. The grain is
        // sampled with its axes swapped in horizontal blocks, so its fibres follow the strand.
        shade *= 0.65 + 0.35 * smoothstep(0, 7, std::min(along, kBlock - along));
        const double fibre = horizontal ? grain.at(y / 128, x / 128) : grain.at(x / 128, y / 128);
        return ramp({hex(0x3b2710), hex(0x8c6431), hex(0xc9a061), hex(0xe9cf98)}, shade * (0.85 + 0.25 * fibre));
    });
}

// Rosettes of light pile with gold hearts on a deep blue ground.
QImage blueCarpet() {
    constexpr double kCell = 64;
    const Fractal pile(32, 3, 341), mottle(3, 4, 342);
    QImage image = render(256, 256, 2, [&](double x, double y) {
        // dx and dy are measured from the centre of each 64-pixel cell. The layers below overwrite
        // one another in order.
        const double dx = std::fmod(x, kCell) - kCell / 2, dy = std::fmod(y, kCell) - kCell / 2;
        const double r = std::hypot(dx, dy), theta = std::atan2(dy, dx);
        Colour c = hex(0x1a2c66);
        // The outer rosette has eight lobes, its radius ranging from 22 × 0.32 ≈ 7 to 22 × 0.92 ≈
        // 20 pixels. The inner one ranges from 4 to 10 pixels with its lobes turned by a phase of
        // π/8.
        if (r < 22 * (0.62 + 0.3 * std::cos(8 * theta))) c = hex(0x3d5cb0);
        if (r < 10 * (0.7 + 0.3 * std::cos(8 * theta + kPi / 8))) c = hex(0x7f9ad8);
        if (std::abs(r - 5) < 1.6) c = hex(0xc9a44a);
        // Manhattan distance to the nearest cell corner: under 4 is gold and under 9 is blue. This
        // draws a diamond that the four cells meeting at a corner share.
        const double corner = std::abs(std::abs(dx) - kCell / 2) + std::abs(std::abs(dy) - kCell / 2);
        if (corner < 9) c = corner < 4 ? hex(0xc9a44a) : hex(0x2a448c);
        const double u = x / 256, v = y / 256;
        return c * (0.82 + 0.22 * pile.at(u, v) + 0.12 * mottle.at(u, v));
    });
    addSpeckle(image, 343, 0.18);
    return image;
}

// Knitted stitches: two slanted legs per stitch, each reaching into the rows around it.
QImage redKnit() {
    constexpr double kStitch = 16;
    const Fractal fuzz(16, 16, 3, 351);
    return render(128, 128, 3, [&](double x, double y) {
        // lx and ly are measured from the centre of each 16-pixel stitch.
        const double lx = std::fmod(x, kStitch) - kStitch / 2, ly = std::fmod(y, kStitch) - kStitch / 2;
        double best = 0;
        // A leg's long half-axis is 10 pixels, longer than half a stitch, so the rows above and
        // below are also tested. `best` keeps the highest dome of any leg covering the pixel.
        for (const double row : {-kStitch, 0.0, kStitch})
            for (const double side : {-1.0, 1.0}) {
                // Each leg is an ellipse leaning towards the middle of its stitch at the bottom.
                const double cx = lx - side * 3.8, cy = ly - row;
                // (0.45, 0.89) is close to a unit vector, so this rotates the point into the leg's
                // own axes, leaning by `side`.
                const double along = cx * (-side * 0.45) + cy * 0.89, across = cx * 0.89 + cy * side * 0.45;
                const double d = std::hypot(along / 10, across / 3.6);
                if (d < 1) best = std::max(best, std::sqrt(1 - d * d));
            }
        const double shade = best > 0 ? 0.3 + 0.7 * best : 0.08;
        return ramp({hex(0x250306), hex(0x6e0d15), hex(0xa8202a), hex(0xd85058)},
                    shade * (0.85 + 0.25 * fuzz.at(x / 128, y / 128)));
    });
}

// Stepped medallions on brown, knotted in 2-pixel knots.
QImage brownRug() {
    constexpr double kCell = 128;
    const Fractal abrash(1, 6, 3, 361);
    QImage image = render(256, 256, 1, [&](double x, double y) {
        // kx and ky snap to the centre of each 2 × 2 block, so every knot is one colour.
        const double kx = std::floor(x / 2) * 2 + 1, ky = std::floor(y / 2) * 2 + 1;
        const double dx = std::abs(std::fmod(kx, kCell) - kCell / 2), dy = std::abs(std::fmod(ky, kCell) - kCell / 2);
        // The Manhattan distance from the medallion centre, rounded down to a multiple of 4, gives
        // stepped diamond outlines. The later, smaller thresholds overwrite the earlier ones, so d
        // = 40 ends in the colour of the < 44 band.
        const double d = std::floor((dx + dy) / 4) * 4;
        // The ground's shade is sampled at x = 0 and so varies only from row to row, giving
        // horizontal bands.
        Colour c = hex(0x5a3220) * (0.9 + 0.2 * abrash.at(0, ky / 256));
        if (d < 60) c = hex(0x7a2a1c);
        if (d < 48) c = hex(0xd9c393);
        if (d < 44) c = hex(0x1f2c4d);
        if (d < 32) c = hex(0xa5482a);
        if (d < 20) c = hex(0xd9c393);
        if (d < 8) c = hex(0x1f2c4d);
        // Near each cell corner a stepped diagonal, and a small solid patch within 8, are drawn
        // light. These meet across the four cells sharing the corner.
        const double corner = std::floor((kCell / 2 - dx + kCell / 2 - dy) / 4) * 4;
        if (corner < 20 && (std::abs(dx - dy) < 6 || corner < 8)) c = hex(0xd9c393);
        return c;
    });
    addSpeckle(image, 362, 0.22);
    return image;
}

// Velvet folds: a sum of waves across, a sheen on the ridges.
QImage curtains() {
    const Fractal threads(64, 2, 2, 371), wobble(2, 2, 2, 372);
    return render(256, 256, 2, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        // Only the wobble term depends on v. Each sine repeats a whole number of times across u,
        // so the sine terms agree at u = 0 and u = 1.
        const double folds = 0.5 + 0.3 * std::sin(kTau * 5 * u + 0.8 * std::sin(kTau * 2 * u) + 0.6 * wobble.at(u, v)) +
                             0.18 * std::sin(kTau * 11 * u + 1.3);
        const double shade = std::clamp(folds, 0.0, 1.0) * (0.9 + 0.15 * threads.at(u, v));
        return ramp({hex(0x2c0306), hex(0x6e0c15), hex(0xa8212b), hex(0xe06670)}, shade);
    });
}

}  // namespace

// Registers each painter under the file name it is saved as. The builder looks these up by the
// names in PictureList, so the two must match exactly.
void addFabricTextures(Painters& painters) {
    painters["greenrug.jpg"] = greenRug;
    painters["rope.jpg"] = rope;
    painters["argyle.jpg"] = argyle;
    painters["weave3.jpg"] = weave3;
    painters["bluecarpet.jpg"] = blueCarpet;
    painters["rknit.jpg"] = redKnit;
    painters["brug.jpg"] = brownRug;
    painters["curtains.jpg"] = curtains;
}

}  // namespace textures
