/*
 * Supplies the shared pieces of the background painters: colours kept as doubles and clamped only
 * on conversion, integer and circular wrapping, a seeded Mersenne Twister, a per-pixel hash, and
 * lattice gradient noise whose indices wrap so it repeats every whole tile unit. Fractal stacks
 * such noises with doubling cell counts, and Cells measures nearest-point distances with wrapped
 * differences, so both stay seamless. render turns a colour callback into an image by averaging
 * subpixel samples, and addSpeckle then scales finished pixels in place.
 */
#include "tools/backgrounds/texture_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace textures {
namespace {

// Clamping before scaling lets over-bright or negative results from bevels, highlights or speckle
// saturate rather than wrap; 0.5 gives lround(127.5) = 128.
int channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// 6t⁵ − 15t⁴ + 10t³: 0 at 0, 0.5 at 0.5, 1 at 1, with zero first and second derivatives at both
// ends, so the noise shows no creases at cell borders.
double quintic(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

QRgb Colour::rgb() const { return qRgb(channel(r), channel(g), channel(b)); }

QColor Colour::qcolor(double alpha) const { return QColor(channel(r), channel(g), channel(b), channel(alpha)); }

// 0xff8000, for example, gives r = 1, g = 128/255 ≈ 0.502, b = 0.
Colour hex(std::uint32_t rrggbb) {
    return {static_cast<double>((rrggbb >> 16) & 0xff) / 255.0, static_cast<double>((rrggbb >> 8) & 0xff) / 255.0,
            static_cast<double>(rrggbb & 0xff) / 255.0};
}

Colour mix(const Colour& a, const Colour& b, double t) { return a * (1 - t) + b * t; }

// Expects at least two stops. With four stops and t = 0.5, position is 1.5, so stops 1 and 2 are
// mixed half and half; at t = 1 position is 3, below is held at 2 and the fraction 1 yields the
// last stop exactly.
Colour ramp(const std::vector<Colour>& stops, double t) {
    const double position = std::clamp(t, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    const auto below = std::min(static_cast<std::size_t>(position), stops.size() - 2);
    return mix(stops[below], stops[below + 1], position - static_cast<double>(below));
}

double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double fraction(double x) { return x - std::floor(x); }

// C++ % keeps the sign of i, so n is added before the second %: wrap(-1, 4) is (-1 + 4) % 4 = 3. n
// must be positive.
int wrap(int i, int n) { return ((i % n) + n) % n; }

// Shifting by 0.5 before taking the fraction picks the shorter way round: a = 0.95, b = 0.05 gives
// fraction(1.4) − 0.5 = −0.1, not 0.9.
double wrapDelta(double a, double b) { return fraction(a - b + 0.5) - 0.5; }

// Each smoothstep is 1 on an edge and 0 from width inward: with strength 0.3, a pixel on the top
// edge far from the bottom and right gets 1.3, and one near both a lit and a shaded edge gets
// about 1.
double bevel(double top, double left, double bottom, double right, double width, double strength) {
    const double lit = 1 - smoothstep(0, width, std::min(top, left));
    const double shaded = 1 - smoothstep(0, width, std::min(bottom, right));
    return 1 + strength * (lit - shaded);
}

// A fresh distribution on the shared engine per call, so every value, and every texture built from
// them, depends only on the seed and the order of calls.
double Random::uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }

int Random::integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

// The coordinates, multiplied by different odd constants, are xored into the seed and then
// scrambled by alternating shifts and multiplies so neighbouring pixels get unrelated values;
// dividing by 2³² − 1 maps onto 0..1 inclusive.
double hash01(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        seed ^ (static_cast<std::uint32_t>(x) * 0x27d4eb2du) ^ (static_cast<std::uint32_t>(y) * 0x165667b1u);
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return static_cast<double>(h) / 4294967295.0;
}

// One unit gradient per lattice cell, stored row by row so cell (i, j) is at j * cellsX + i.
PeriodicNoise::PeriodicNoise(int cellsX, int cellsY, std::uint32_t seed) : cellsX_(cellsX), cellsY_(cellsY) {
    Random random(seed);
    for (int i = 0; i < cellsX * cellsY; ++i) {
        const double angle = random.uniform(0, 2 * std::numbers::pi);
        gradientX_.push_back(std::cos(angle));
        gradientY_.push_back(std::sin(angle));
    }
}

// Wrapped indices make corner cellsX reuse the gradient of corner 0, so the noise at u = 1 equals
// that at u = 0.
double PeriodicNoise::corner(int i, int j, double dx, double dy) const {
    const auto k = static_cast<std::size_t>(wrap(j, cellsY_) * cellsX_ + wrap(i, cellsX_));
    return gradientX_[k] * dx + gradientY_[k] * dy;
}

// Each corner's dot product uses the offset from that corner, hence the −1 terms; they are blended
// with quintic weights. At lattice points dx = dy = 0 and the result is 0.
double PeriodicNoise::at(double u, double v) const {
    const double x = u * cellsX_, y = v * cellsY_;
    const double fx = std::floor(x), fy = std::floor(y);
    const int i = static_cast<int>(fx), j = static_cast<int>(fy);
    const double dx = x - fx, dy = y - fy;
    const double sx = quintic(dx), sy = quintic(dy);
    const double top = corner(i, j, dx, dy) * (1 - sx) + corner(i + 1, j, dx - 1, dy) * sx;
    const double bottom = corner(i, j + 1, dx, dy - 1) * (1 - sx) + corner(i + 1, j + 1, dx - 1, dy - 1) * sx;
    return (top * (1 - sy) + bottom * sy) * std::numbers::sqrt2;
}

// Octave k has cellsX << k by cellsY << k cells, so each still repeats per tile, and seed + 7919k
// so octaves differ. For three octaves the amplitudes are 1, 0.5, 0.25 and total_ is 1.75; at
// least one octave is needed, as at and turbulence divide by total_.
Fractal::Fractal(int cellsX, int cellsY, int octaves, std::uint32_t seed) {
    double amplitude = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        octaves_.emplace_back(cellsX << octave, cellsY << octave, seed + static_cast<std::uint32_t>(octave) * 7919u);
        amplitudes_.push_back(amplitude);
        total_ += amplitude;
        amplitude *= 0.5;
    }
}

double Fractal::at(double u, double v) const {
    double sum = 0;
    for (std::size_t i = 0; i < octaves_.size(); ++i) sum += octaves_[i].at(u, v) * amplitudes_[i];
    // A normalised sum of 0.25 gives 0.5 + 0.5 × 0.4 = 0.7.
    return std::clamp(0.5 + 0.5 * sum / total_ * 1.6, 0.0, 1.0);
}

double Fractal::turbulence(double u, double v) const {
    double sum = 0;
    for (std::size_t i = 0; i < octaves_.size(); ++i) sum += std::abs(octaves_[i].at(u, v)) * amplitudes_[i];
    return std::clamp(sum / total_ * 1.4, 0.0, 1.0);
}

// A near-square grid: 36 gives 6 by 6, while 10 gives round(√10) = 3 columns and 4 rows, the last
// holding one point. Each point lands in the middle 80% of its grid cell; count 0 yields no
// points.
Cells::Cells(int count, std::uint32_t seed) {
    Random random(seed);
    // Jittered rows keep the points evenly spread.
    const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(count))));
    const int rows = (count + columns - 1) / columns;
    for (int k = 0; k < count; ++k) {
        const double column = (k % columns + random.uniform(0.1, 0.9)) / columns;
        const double row = (k / columns + random.uniform(0.1, 0.9)) / rows;
        points_.emplace_back(column, row);
    }
}

// Brute force over all points with wrapped differences. A closer point pushes the old nearest to
// second; one tying the nearest only becomes second. With no points the 1e9 defaults come back.
Cells::Nearest Cells::nearest(double u, double v) const {
    Nearest found;
    for (std::size_t k = 0; k < points_.size(); ++k) {
        const double dx = wrapDelta(u, points_[k].x()), dy = wrapDelta(v, points_[k].y());
        const double d = std::hypot(dx, dy);
        if (d < found.first) {
            found.second = found.first;
            found.first = d;
            found.index = static_cast<int>(k);
            found.offset = {dx, dy};
        } else if (d < found.second) {
            found.second = d;
        }
    }
    return found;
}

// colourAt gets pixel coordinates, not tile units. With samples = 2 each pixel is sampled at
// offsets 0.25 and 0.75 in both axes, each weighing 1/4; clamping happens only in rgb(), after
// averaging.
QImage render(int width, int height, int samples, const std::function<Colour(double x, double y)>& colourAt) {
    QImage image(width, height, QImage::Format_RGB32);
    const double weight = 1.0 / (samples * samples);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Colour sum;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    sum = sum + colourAt(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
            line[x] = (sum * weight).rgb();
        }
    }
    return image;
}

void drawWrapped(QPainter& painter, QSize tile, const std::function<void()>& draw) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // save and restore keep each translation, and any state draw sets, from leaking into
            // the next of the nine passes.
            painter.save();
            painter.translate(dx * tile.width(), dy * tile.height());
            draw();
            painter.restore();
        }
}

void addSpeckle(QImage& image, std::uint32_t seed, double amount) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The factor spans 1 ± amount/2, so 0.15 scales pixels by 0.925..1.075; it depends
            // only on x, y and seed.
            const double k = 1 + amount * (hash01(x, y, seed) - 0.5);
            const QRgb p = line[x];
            line[x] = Colour{qRed(p) / 255.0 * k, qGreen(p) / 255.0 * k, qBlue(p) / 255.0 * k}.rgb();
        }
    }
}

}  // namespace textures
