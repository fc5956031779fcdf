#pragma once
// Building blocks for seamlessly tileable textures: every noise and point set here repeats with
// the tile, so a picture made from them has no seam when it is laid edge to edge.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace textures {

// A colour with double components in 0..1, for arithmetic.
struct Colour {
    double r = 0, g = 0, b = 0;

    Colour operator+(const Colour& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Colour operator*(double k) const { return {r * k, g * k, b * k}; }
    QRgb rgb() const;
    QColor qcolor(double alpha = 1.0) const;
};

Colour hex(std::uint32_t rrggbb);
Colour mix(const Colour& a, const Colour& b, double t);
// Through the stops, evenly spaced over t = 0..1.
Colour ramp(const std::vector<Colour>& stops, double t);

double smoothstep(double edge0, double edge1, double x);
int wrap(int i, int n);     // i modulo n, in 0..n-1 also for negative i
double fraction(double x);  // x - floor(x)
// The signed difference a - b on a circle of circumference 1, in -0.5..0.5.
double wrapDelta(double a, double b);

// Brightness of a raised rectangle lit from the top left: above 1 near its top and left edges,
// below 1 near its bottom and right edges, 1 inside; distances in pixels.
double bevel(double top, double left, double bottom, double right, double width, double strength);

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    double uniform(double low = 0, double high = 1);
    int integer(int low, int high);  // inclusive
    bool chance(double p) { return uniform() < p; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(integer(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::mt19937 engine_;
};

// A value in 0..1 per integer position and seed, for per-pixel grain.
double hash01(int x, int y, std::uint32_t seed);

// Gradient noise over the tile (u, v in tile units), repeating every whole unit, with cellsX by
// cellsY lattice cells per tile. Values lie roughly in -1..1.
class PeriodicNoise {
public:
    PeriodicNoise(int cellsX, int cellsY, std::uint32_t seed);
    double at(double u, double v) const;

private:
    double corner(int i, int j, double dx, double dy) const;
    int cellsX_, cellsY_;
    std::vector<double> gradientX_, gradientY_;
};

// Octaves of PeriodicNoise, each twice as fine and half as strong, scaled to about 0..1.
class Fractal {
public:
    Fractal(int cellsX, int cellsY, int octaves, std::uint32_t seed);
    Fractal(int cells, int octaves, std::uint32_t seed) : Fractal(cells, cells, octaves, seed) {}
    double at(double u, double v) const;
    // Sum of absolute octaves: billowy, with sharp creases at 0.
    double turbulence(double u, double v) const;

private:
    std::vector<PeriodicNoise> octaves_;
    std::vector<double> amplitudes_;
    double total_ = 0;
};

// Points scattered over the tile, and the distances to the nearest two across tile edges.
class Cells {
public:
    Cells(int count, std::uint32_t seed);
    struct Nearest {
        int index = 0;        // the nearest point
        double first = 1e9;   // its distance, in tile units
        double second = 1e9;  // the next nearest point's distance
        QPointF offset;       // from the nearest point to (u, v)
    };
    Nearest nearest(double u, double v) const;
    const std::vector<QPointF>& points() const { return points_; }

private:
    std::vector<QPointF> points_;
};

// A width x height picture whose pixel (x, y) is colourAt(x, y) averaged over samples x samples
// points inside the pixel.
QImage render(int width, int height, int samples, const std::function<Colour(double x, double y)>& colourAt);

// Runs draw once for the tile and once for each of its eight neighbours, so that shapes crossing
// an edge come back in on the other side.
void drawWrapped(QPainter& painter, QSize tile, const std::function<void()>& draw);

// Multiplies every pixel's brightness by 1 + amount * (a random number in 0..1 - 0.5).
void addSpeckle(QImage& image, std::uint32_t seed, double amount);

}  // namespace textures
