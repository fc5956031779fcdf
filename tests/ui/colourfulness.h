#pragma once
// How far from grey the most colourful pixel of a picture is: a greyed icon scores near 0.

#include <QColor>
#include <QImage>

#include <algorithm>

namespace ui_test {

inline int colourfulness(const QImage& picture) {
    int most = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            most = std::max(most, std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}));
        }
    return most;
}

}  // namespace ui_test
