// Bricks, stones, floors, mosaics, stained glass and puzzles: shapes that fill the plane.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/backgrounds/texture_kit.h"
#include "tools/backgrounds/textures.h"

namespace textures {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTau = 2 * kPi;

// Eight rows of 64 × 32 bricks on a 256 tile, odd rows shifted half a brick. Mortar takes the
// first 4 px of each brick slot in x and y, so a brick has mortar on its top and left and the next
// slots supply the rest.
QImage darkBricks() {
    constexpr double kWidth = 64, kHeight = 32, kMortar = 4;
    const std::vector<Colour> clays = {hex(0x5a2119), hex(0x6b2a1d), hex(0x4a1c16),
                                       hex(0x633a26), hex(0x3f1a14), hex(0x552c22)};
    Random random(401);
    // 32 colours: 8 rows times 4 bricks, indexed row * 4 + column.
    std::vector<Colour> bricks(32);
    for (Colour& c : bricks) c = random.pick(clays);
    const Fractal grain(16, 3, 402), soot(3, 3, 403);
    return render(256, 256, 2, [&](double x, double y) {
        const int row = static_cast<int>(y / kHeight);
        const double shifted = x + (row % 2) * kWidth / 2;
        const double lx = std::fmod(shifted, kWidth), ly = std::fmod(y, kHeight);
        const double u = x / 256, v = y / 256;
        if (lx < kMortar || ly < kMortar) return hex(0x2a2724) * (0.8 + 0.4 * grain.at(u, v));
        // In an odd row shifted reaches 288, so x = 250 gives column 4, wrapped to 0: the brick
        // also seen at x = 0, so its colour matches across the seam.
        const int column = wrap(static_cast<int>(shifted / kWidth), 4);
        const Colour clay = bricks[static_cast<std::size_t>(row * 4 + column)];
        const double light = bevel(ly - kMortar, lx - kMortar, kHeight - ly, kWidth - lx, 3, 0.3);
        return clay * light * (0.8 + 0.35 * grain.at(u, v)) * (0.85 + 0.25 * soot.at(u, v));
    });
}

// Courses of stones of random widths, with rough edges.
QImage castle() {
    struct Course {
        double top, height, offset;
        std::vector<double> joints;  // left edges from 0, ascending; the last stone runs to 256
        std::vector<Colour> stones;
    };
    Random random(411);
    std::vector<Course> courses;
    double top = 0;
    // The heights add up to 256, so the courses fill the tile exactly.
    for (const double height : {60.0, 68.0, 56.0, 72.0}) {
        Course course{top, height, random.uniform(0, 256), {}, {}};
        // Joints start at 0 and step 52..96 px while below 216, so the last stone, which runs to
        // 256, is over 40 px wide.
        for (double at = 0; at < 256 - 40; at += random.uniform(52, 96)) {
            course.joints.push_back(at);
            course.stones.push_back(mix(hex(0x6f6c66), hex(0x958f84), random.uniform(0, 1)) *
                                    random.uniform(0.85, 1.05));
        }
        courses.push_back(course);
        top += height;
    }
    const Fractal rough(16, 3, 412), surface(8, 4, 413);
    QImage image = render(256, 256, 2, [&](double x, double y) {
        // Scanning from the bottom, the first course whose top is not below y contains y; the
        // first course's top is 0, so one is always found.
        const Course& c = *std::find_if(courses.rbegin(), courses.rend(), [y](const Course& k) { return y >= k.top; });
        const double sx = std::fmod(x + c.offset, 256);
        const auto next = std::upper_bound(c.joints.begin(), c.joints.end(), sx);
        // joints[0] is 0 and sx ≥ 0, so upper_bound never returns the first joint and stone is
        // never negative.
        const std::size_t stone = static_cast<std::size_t>(next - c.joints.begin()) - 1;
        const double left = sx - c.joints[stone], right = (next == c.joints.end() ? 256 : *next) - sx;
        const double ly = y - c.top, lower = c.height - ly;
        const double u = x / 256, v = y / 256;
        // The nearest of the stone's four sides, pulled in by up to 3 px of noise so outlines look
        // chipped; within 2 px is mortar.
        const double edge = std::min({left, right, ly, lower}) - 3 * rough.at(u, v);
        if (edge < 2) return hex(0x35322d) * (0.8 + 0.3 * surface.at(u, v));
        const double light = bevel(ly - 2, left - 2, lower - 2, right - 2, 5, 0.25);
        return c.stones[stone] * light * (0.75 + 0.4 * surface.at(u, v));
    });
    addSpeckle(image, 414, 0.15);
    return image;
}

// Cream and dark green marble squares.
QImage floorTiles() {
    // Sixteen 64 px squares on a 256 tile; the checkerboard repeats since each row holds four.
    constexpr double kTile = 64;
    const Fractal veins(2, 5, 421), cloud(2, 3, 422);
    Random random(423);
    // A noise offset per square, so each shows its own half-unit patch of marble and neighbours do
    // not continue each other's veins.
    std::vector<QPointF> shifts(16);
    for (QPointF& s : shifts) s = {random.uniform(0, 1), random.uniform(0, 1)};
    return render(256, 256, 2, [&](double x, double y) {
        const int tx = static_cast<int>(x / kTile), ty = static_cast<int>(y / kTile);
        const double lx = std::fmod(x, kTile), ly = std::fmod(y, kTile);
        if (std::min({lx, ly, kTile - lx, kTile - ly}) < 1) return hex(0x6e685c);
        const QPointF s = shifts[static_cast<std::size_t>(ty * 4 + tx)];
        const double u = lx / kTile * 0.5 + s.x(), v = ly / kTile * 0.5 + s.y();
        // Diagonal bands from sin(τ(u + v)), bent by turbulence; 1 − |sin| peaks at zero crossings
        // and the ninth power thins the peaks: 0.9 stays near 0.39 while 0.5 drops to about 0.002.
        const double vein = std::pow(1 - std::abs(std::sin(kTau * (u + v) + 6 * veins.turbulence(u, v))), 9);
        const bool light = (tx + ty) % 2 == 0;
        const Colour base = light ? mix(hex(0xe7dfcb), hex(0xcfc6b1), cloud.at(u, v))
                                  : mix(hex(0x163229), hex(0x24473b), cloud.at(u, v));
        const Colour c = mix(base, light ? hex(0x8c8577) : hex(0x6f9486), vein * 0.7);
        return c * bevel(ly - 1, lx - 1, kTile - ly - 1, kTile - lx - 1, 3, 0.12);
    });
}

// Raised boxes with a sunken box inside and a raised one inside that, in slate.
QImage boxy() {
    // Four cells per 128 tile, each tinted by hash01 of its cell index; ring, the distance to the
    // nearest cell side, picks 5 px bands from the outside in.
    constexpr double kCell = 64;
    const Fractal grain(8, 3, 432);
    return render(128, 128, 3, [&](double x, double y) {
        const double lx = std::fmod(x, kCell), ly = std::fmod(y, kCell);
        const double tint = hash01(static_cast<int>(x / kCell), static_cast<int>(y / kCell), 431);
        const Colour slate = mix(hex(0x3c4a5c), hex(0x5a6a80), tint) * (0.92 + 0.12 * grain.at(x / 128, y / 128));
        const double ring = std::min({lx, ly, kCell - lx, kCell - ly});
        // Bevels of the frame (lit from the top left), the sunken box (lit from the bottom right)
        // and the raised box again.
        const auto raised = [&](double in) {
            return bevel(ly - in, lx - in, kCell - in - ly, kCell - in - lx, 4, 0.45);
        };
        const auto sunken = [&](double in) {
            // Swapping near and far distances lights the band's bottom and right and shades its
            // top and left, reading as a recess under top-left light.
            return bevel(kCell - in - ly, kCell - in - lx, ly - in, lx - in, 4, 0.4);
        };
        if (ring < 5) return slate * raised(0);
        if (ring < 10) return slate * 0.85;
        if (ring < 15) return slate * sunken(10);
        if (ring < 20) return slate * 0.72;
        // At ring 22 on the top side with lx = 32, the distances are 2, 12, 22 and 12, so lit is
        // 0.5 and the factor 1 + 0.45 × 0.5 = 1.225.
        if (ring < 25) return slate * raised(20);
        return slate * 1.1;
    });
}

// Glazed blue mosaic squares.
QImage blueSquares() {
    constexpr double kCell = 16, kGrout = 1.5;
    const std::vector<Colour> glazes = {hex(0x1d3f7a), hex(0x2a5599), hex(0x3a6db5),
                                        hex(0x22477f), hex(0x5a86c6), hex(0x183466)};
    Random random(441);
    std::vector<Colour> tiles(64);
    for (Colour& c : tiles) c = random.pick(glazes);
    return render(128, 128, 3, [&](double x, double y) {
        const double lx = std::fmod(x, kCell), ly = std::fmod(y, kCell);
        // Within 0.75 px of a side is grout, giving 1.5 px joints between the 8 × 8 cells.
        if (std::min({lx, ly, kCell - lx, kCell - ly}) < kGrout / 2) return hex(0x1b2027);
        const auto tile = static_cast<std::size_t>(static_cast<int>(y / kCell) * 8 + static_cast<int>(x / kCell));
        // Highlight centred at (5, 5) in each cell: 0.3 there, 0.3/e ≈ 0.11 three pixels away; it
        // is added, so rgb() may clamp.
        const double shine = std::exp(-std::hypot(lx - 5, ly - 5) / 3) * 0.3;
        return tiles[tile] * bevel(ly, lx, kCell - ly, kCell - lx, 2.5, 0.25) + hex(0xffffff) * shine;
    });
}

// Tumbling blocks: hexagons of three lit faces. Four blocks across, two rows of two down.
QImage cubes() {
    // Centres 64 px apart across and 1.5 × 37 = 55.5 px down, so four rows fill 222 px. Each pixel
    // takes its nearest centre, and the faces split that hexagon by angle.
    constexpr int kWidth = 256, kHeight = 222;
    constexpr double dx = kWidth / 4.0, side = kHeight / 6.0;  // side: a hexagon's radius, 1.5 of it per row
    const Fractal grain(8, 8, 3, 451);
    const Colour faces[3] = {hex(0xc9d5e2), hex(0x5d7ea3), hex(0x2b4262)};  // top, left, right
    return render(kWidth, kHeight, 3, [&](double x, double y) {
        double best = 1e9, second = 1e9, cx = 0, cy = 0;
        const int row = static_cast<int>(std::floor(y / (1.5 * side)));
        for (int r = row - 1; r <= row + 1; ++r) {
            // wrap(r, 4) makes row −1 act as row 3, keeping the alternating half shift consistent
            // across the top and bottom edges.
            const double rowShift = (wrap(r, 4) % 2) * dx / 2, centreY = r * 1.5 * side;
            // Columns −1..4 and the rows either side reach centres beyond the tile edges, so
            // hexagons cut by the seam are found whole.
            for (int c = -1; c <= 4; ++c) {
                const double centreX = c * dx + rowShift;
                const double d = std::hypot(x - centreX, (y - centreY) * (dx / (std::sqrt(3.0) * side)));
                if (d < best) {
                    second = best;
                    best = d;
                    cx = centreX;
                    cy = centreY;
                } else if (d < second) {
                    second = d;
                }
            }
        }
        const double angle = std::atan2(y - cy, x - cx) * 180 / kPi;  // y down: -90 points up
        // Three 120° sectors: −150..−30 (upward) is the top face, 90..180 and −180..−150 the left,
        // −30..90 the right; angle 0 is the right face.
        const int face = angle >= -150 && angle < -30 ? 0 : (angle >= 90 || angle < -150 ? 1 : 2);
        // Spokes between the faces, and the hexagon's rim.
        const double r = std::hypot(x - cx, y - cy);
        // Distance to rays along the sector borders: r|sin| is the perpendicular distance, and
        // points behind a ray (cos < 0) add 1e9, so each spoke is a half-line.
        double spoke = 1e9;
        for (const double a : {-150.0, -30.0, 90.0})
            spoke = std::min(spoke, r * std::abs(std::sin((angle - a) * kPi / 180)) +
                                        (std::cos((angle - a) * kPi / 180) < 0 ? 1e9 : 0));
        // Half the gap between the two nearest centres approximates the distance to the hexagon's
        // rim.
        const double edge = std::min(spoke, (second - best) / 2);
        const Colour c = faces[face] * (0.92 + 0.12 * grain.at(x / kWidth, y / kHeight));
        return mix(hex(0x131b26), c, smoothstep(0.3, 1.1, edge));
    });
}

// Plus signs that fill the plane: the cross around cell L covers L and its four neighbours, and
// cross centres are the cells with 2x + y divisible by 5.
QImage addition() {
    constexpr double kCell = 24;
    const Colour colours[5] = {hex(0x2d4a6b), hex(0x8a3b2f), hex(0xb9853a), hex(0x3f6b4a), hex(0x5b4a7a)};
    // k = (2x + y) mod 5 says where the cell sits relative to its centre: cell (3, 1) gives 7 mod
    // 5 = 2, right of centre, so the centre is (2, 1), where 2·2 + 1 = 5. Ten cells each way
    // advance 2x + y by 20 and 10, so the pattern repeats with the 240 tile.
    const auto centreOf = [](int cx, int cy) {
        static constexpr int fromCentre[5][2] = {{0, 0}, {0, 1}, {1, 0}, {-1, 0}, {0, -1}};
        const int* o = fromCentre[wrap(2 * cx + cy, 5)];
        return std::pair{cx - o[0], cy - o[1]};
    };
    const Fractal glaze(6, 3, 461);
    return render(240, 240, 3, [&](double x, double y) {
        const int cx = static_cast<int>(x / kCell), cy = static_cast<int>(y / kCell);
        const auto centre = centreOf(cx, cy);
        const double lx = std::fmod(x, kCell), ly = std::fmod(y, kCell);
        // Distances to the cell edges that border another cross.
        const auto other = [&](int ox, int oy, double distance) {
            // Sides shared with a cell of the same cross get 1e9, so a plus sign shows no inner
            // lines.
            return centreOf(cx + ox, cy + oy) == centre ? 1e9 : distance;
        };
        const double top = other(0, -1, ly), left = other(-1, 0, lx), bottom = other(0, 1, kCell - ly),
                     right = other(1, 0, kCell - lx);
        if (std::min({top, left, bottom, right}) < 1) return hex(0x14161b);
        const Colour c = colours[wrap(centre.second, 5)];
        return c * bevel(top - 1, left - 1, bottom - 1, right - 1, 3, 0.3) * (0.9 + 0.2 * glaze.at(x / 240, y / 240));
    });
}

// A height field of square pockets, lit from the top left.
QImage waffle() {
    constexpr double kCell = 32;
    // Height 0 over the pocket floor, within 10 px of the cell centre in both axes, rising to 1 by
    // 14 px, the ridge.
    const auto height = [](double x, double y) {
        const double lx = std::fmod(x, kCell) - kCell / 2, ly = std::fmod(y, kCell) - kCell / 2;
        return smoothstep(10, 14, std::max(std::abs(lx), std::abs(ly)));
    };
    const Fractal toast(4, 4, 471);
    return render(128, 128, 2, [&](double x, double y) {
        const double gx = (height(x + 0.5, y) - height(x - 0.5, y)) * 6;
        const double gy = (height(x, y + 0.5) - height(x, y - 0.5)) * 6;
        // Normalised surface normal (−gx, −gy, 1) dotted with (−0.5, −0.6, 0.62), a light towards
        // the top left; flat ground gives 0.62, so t is 0.558 on a floor and 0.658 on a ridge.
        const double light = (-gx * -0.5 + -gy * -0.6 + 0.62) / std::sqrt(gx * gx + gy * gy + 1);
        const double h = height(x, y);
        const Colour batter = ramp({hex(0x6e3f12), hex(0xb8782c), hex(0xe2ad55), hex(0xf6d58e)}, light * 0.9 + h * 0.1);
        return batter * (0.8 + 0.3 * toast.at(x / 128, y / 128)) * (1 - 0.12 * h);
    });
}

// Puzzle pieces: a grid whose edges each carry a round knob into one of the two pieces.
class Jigsaw {
public:
    // Knobs of vertical edges come first, indexed by the cell to their right, then those of
    // horizontal edges, indexed by the cell below.
    Jigsaw(int columns, int rows, double cell, std::uint32_t seed) : columns_(columns), rows_(rows), cell_(cell) {
        Random random(seed);
        for (int i = 0; i < 2 * columns * rows; ++i) {
            knobs_.push_back({random.chance(0.5) ? 1.0 : -1.0, random.uniform(0.42, 0.58)});
        }
    }

    // The piece (column, row) that the point belongs to.
    std::pair<int, int> pieceAt(double x, double y) const {
        const int c = static_cast<int>(std::floor(x / cell_)), r = static_cast<int>(std::floor(y / cell_));
        const double lx = x / cell_ - c, ly = y / cell_ - r;
        // The cell's left, right, top and bottom edges; `across` grows towards the neighbour and
        // is negative inside the cell.
        const struct {
            const Knob& knob;
            bool leading;  // the left or top edge
            double along, across;
            int nc, nr;
        } edges[4] = {{vertical(c, r), true, ly, -lx, c - 1, r},
                      {vertical(c + 1, r), false, ly, lx - 1, c + 1, r},
                      {horizontal(c, r), true, lx, -ly, c, r - 1},
                      {horizontal(c, r + 1), false, lx, ly - 1, c, r + 1}};
        // A disc of radius 0.2 centred 0.14 inside meets the edge in a neck 2√(0.2² − 0.14²) ≈
        // 0.29 wide. At lx = 0.5, ly = 0.05 under a top knob at 0.5 the distance is 0.09, so the
        // point joins the piece above.
        for (const auto& e : edges)
            if (e.leading ? e.knob.direction > 0 : e.knob.direction < 0) {
                // The neighbour's knob reaches into this cell; its centre lies inside the cell.
                if (std::hypot(e.along - e.knob.position, e.across + kKnobOffset) < kKnobRadius)
                    return {wrap(e.nc, columns_), wrap(e.nr, rows_)};
            }
        return {wrap(c, columns_), wrap(r, rows_)};
    }

private:
    struct Knob {
        double direction;  // +1: the knob reaches into the cell right of / below the edge
        double position;   // along the edge, 0..1
    };
    static constexpr double kKnobOffset = 0.14, kKnobRadius = 0.2;

    // Wrapping makes the last column's right edge the first column's left edge, so knobs cross the
    // seam intact.
    const Knob& vertical(int c, int r) const {
        return knobs_[static_cast<std::size_t>(wrap(r, rows_) * columns_ + wrap(c, columns_))];
    }
    const Knob& horizontal(int c, int r) const {
        return knobs_[static_cast<std::size_t>(columns_ * rows_ + wrap(r, rows_) * columns_ + wrap(c, columns_))];
    }

    int columns_, rows_;
    double cell_;
    std::vector<Knob> knobs_;
};

// Pieces of a picture: outlines dark, with a lit upper left and a shaded lower right edge.
QImage jigsaw(const Jigsaw& cuts, int size,
              const std::function<Colour(double x, double y, std::pair<int, int> piece)>& paint) {
    // Effects compound: 20% toward white where another piece lies 2.5 px up-left, ×0.75 where one
    // lies 2.5 px down-right, and ×0.45 within 1 px of any other piece, an outline.
    return render(size, size, 2, [&](double x, double y) {
        const auto piece = cuts.pieceAt(x, y);
        const auto at = [&](double ox, double oy) {
            return cuts.pieceAt(std::fmod(x + ox + size, size), std::fmod(y + oy + size, size));
        };
        Colour c = paint(x, y, piece);
        if (at(-2.5, -2.5) != piece) c = mix(c, hex(0xffffff), 0.2);
        if (at(2.5, 2.5) != piece) c = c * 0.75;
        if (at(1, 0) != piece || at(0, 1) != piece || at(-1, 0) != piece || at(0, -1) != piece) c = c * 0.45;
        return c;
    });
}

QImage jigsaw1() {
    const std::vector<Colour> colours = {hex(0x3a5f85), hex(0x557a4a), hex(0x9a6a3e), hex(0x7a4a62),
                                         hex(0x4a7a7a), hex(0x8f8a4a), hex(0x5f5688)};
    Random random(481);
    std::vector<Colour> pieces(16);
    for (Colour& c : pieces) c = random.pick(colours);
    const Fractal card(8, 3, 482);
    // pieceAt returns wrapped indices 0..3, so p.second * 4 + p.first picks one of the 16 colours.
    return jigsaw(Jigsaw(4, 4, 64, 483), 256, [&](double x, double y, std::pair<int, int> p) {
        return pieces[static_cast<std::size_t>(p.second * 4 + p.first)] * (0.9 + 0.15 * card.at(x / 256, y / 256));
    });
}

QImage jigsaw2() {
    const Fractal f1(2, 4, 491), f2(2, 4, 492), f3(3, 4, 493);
    return jigsaw(Jigsaw(5, 5, 48, 494), 240, [&](double x, double y, std::pair<int, int>) {
        const double u = x / 240, v = y / 240;
        // f3 is read at a position pushed up to 1.2 by f1 and f2; all three repeat every unit, so
        // the result still tiles.
        const double n = f3.at(u + 1.2 * f1.at(u, v), v + 1.2 * f2.at(u, v));
        return ramp({hex(0x10284a), hex(0x1f5a7a), hex(0x3a9a8a), hex(0x9ac88a), hex(0xe8dca0)}, n);
    });
}

// Irregular panes of coloured glass between lead cames.
QImage stained1() {
    const Cells panes(36, 501);
    const std::vector<Colour> glass = {hex(0x1f4fa8), hex(0xb02a2a), hex(0xd9a53a), hex(0x2f8a4a),
                                       hex(0x6a3a9a), hex(0x2a8aa8), hex(0xc8682a)};
    Random random(502);
    std::vector<Colour> colours(36);
    for (Colour& c : colours) c = random.pick(glass);
    const Fractal ripple(6, 3, 503);
    return render(256, 256, 2, [&](double x, double y) {
        const double u = x / 256, v = y / 256;
        const auto n = panes.nearest(u, v);
        // second − first is zero on the bisector of two points and grows about twice as fast as
        // the distance from it; in pixels, values under 2 become lead.
        const double lead = (n.second - n.first) * 256;
        // Panes darken away from their point: 1.15 at it, 0.925 at 0.1 tile units.
        const Colour c = colours[static_cast<std::size_t>(n.index)] * (0.7 + 0.45 * (1 - n.first * 5)) *
                         (0.85 + 0.3 * ripple.at(u, v));
        return mix(hex(0x141414), c, smoothstep(2.0, 3.2, lead));
    });
}

// Diamond quarries round a medallion.
QImage stained2() {
    const Fractal ripple(4, 3, 511);
    const Colour quarries[4] = {hex(0xd9c27a), hex(0xa8c49a), hex(0xd8a8a0), hex(0xa8bcd8)};
    return render(128, 128, 3, [&](double x, double y) {
        // Whole values of a and b mark the diamond grid's lead lines, one unit being 32/√2 ≈ 22.6
        // px across.
        const double a = (x + y) / 32, b = (x - y) / 32;
        const double leadPixels = 32 / std::sqrt(2.0);
        double lead = std::min(std::abs(fraction(a + 0.5) - 0.5), std::abs(fraction(b + 0.5) - 0.5)) * leadPixels;
        // Shifting x by 128 adds 4 to a and b, shifting y adds 4 and −4, changing k by 12 or −4,
        // both multiples of 4.
        const int k = static_cast<int>(std::floor(a)) + 2 * static_cast<int>(std::floor(b));
        Colour c = quarries[wrap(k, 4)];  // four, so that the colours repeat with the tile
        const double r = std::hypot(x - 64, y - 64), angle = std::atan2(y - 64, x - 64);
        if (r < 42) {
            lead = std::abs(r - 42);
            // segment lies in −4..4; adding 8 keeps the floor non-negative so % 2 alternates over
            // eight sectors; angular distance times r gives the lead in pixels.
            const double segment = angle / (kTau / 8);
            if (r > 24) {
                c = static_cast<int>(std::floor(segment + 8)) % 2 == 0 ? hex(0xa8202a) : hex(0xd9a030);
                lead = std::min({lead, std::abs(r - 24), std::abs(fraction(segment + 0.5) - 0.5) * kTau / 8 * r});
            } else {
                c = hex(0x1e3f9a);
                lead = std::min(lead, std::abs(r - 24));
                if (r < 9) c = hex(0xe0c050);
            }
        }
        c = c * (0.75 + 0.35 * ripple.at(x / 128, y / 128));
        return mix(hex(0x161616), c, smoothstep(1.0, 2.0, lead));
    });
}

// Eight-pointed stars of two glazes, with terracotta crosses between them.
QImage fortyThieves() {
    // Each 64 px cell holds a star of an upright and a turned square, half-size 21; the turned
    // corners reach 21√2 ≈ 29.7 px, short of the 32 px cell edge, so stars never touch.
    constexpr double kCell = 64, kHalf = 21;
    const Fractal glaze(8, 3, 521);
    return render(128, 128, 3, [&](double x, double y) {
        const double dx = std::abs(std::fmod(x, kCell) - kCell / 2), dy = std::abs(std::fmod(y, kCell) - kCell / 2);
        // Signed distances to the edges of the upright and the turned square: inside when negative.
        const double upright = std::max(dx, dy) - kHalf, turned = (dx + dy) / std::sqrt(2.0) - kHalf;
        // The minimum of signed distances is their union, the star; the maximum is their
        // intersection, an octagon, shrunk 9 px by + 9 for the centre.
        const double star = std::min(upright, turned);
        const double inner = std::max(upright, turned) + 9;
        const bool blue = (static_cast<int>(x / kCell) + static_cast<int>(y / kCell)) % 2 == 0;
        Colour c = star < 0 ? (blue ? hex(0x1f4a8a) : hex(0x1d8585)) : hex(0xa8633f);
        if (inner < 0) c = hex(0xf0e8d4);
        if (std::hypot(dx, dy) < 3.5) c = blue ? hex(0x1f4a8a) : hex(0x1d8585);
        const double grout = std::min(std::abs(star), std::abs(inner));
        c = c * (0.88 + 0.2 * glaze.at(x / 128, y / 128));
        return mix(hex(0x4a3320), c, smoothstep(0.6, 1.5, grout));
    });
}

}  // namespace

// Assigning to the map replaces any painter already stored under that name.
void addTilingTextures(Painters& painters) {
    painters["darkbricks.jpg"] = darkBricks;
    painters["castle.jpg"] = castle;
    painters["floor.jpg"] = floorTiles;
    painters["boxy.jpg"] = boxy;
    painters["bsquares.jpg"] = blueSquares;
    painters["cubes.jpg"] = cubes;
    painters["addition.jpg"] = addition;
    painters["waffle.jpg"] = waffle;
    painters["jigsaw1.jpg"] = jigsaw1;
    painters["jigsaw2.jpg"] = jigsaw2;
    painters["stained1.jpg"] = stained1;
    painters["stained2.jpg"] = stained2;
    painters["fortythieves.jpg"] = fortyThieves;
}

}  // namespace textures
