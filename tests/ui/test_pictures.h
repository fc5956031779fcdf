#pragma once
// Pictures for the background tests: pictures whose pixels tell where they came from, and a
// picture loader that hands them out by path.

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/ports/picture_loader.h"
#include "platform/surface.h"

namespace ui_test {

// A picture whose every pixel tells where it came from.
inline platform::Surface numbered(int width, int height) {
    platform::Surface picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.set(x, y, platform::rgb(x & 0xff, y & 0xff, (x >> 8) * 16 + (y >> 8)));
    return picture;
}

inline bool isTiled(const platform::Surface& layer, const platform::Surface& picture) {
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.at(x, y) != picture.at(x % picture.width(), y % picture.height())) return false;
    return true;
}

// Hands out the pictures it was given by path, and remembers what it was asked for.
class FakePictureLoader final : public ports::PictureLoader {
public:
    std::optional<platform::Surface> load(const std::filesystem::path& file) override {
        asked.push_back(file);
        const auto found = pictures.find(file);
        if (found == pictures.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::filesystem::path, platform::Surface> pictures;
    std::vector<std::filesystem::path> asked;
};

}  // namespace ui_test
