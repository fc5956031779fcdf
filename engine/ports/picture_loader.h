#pragma once
// Picture files (JPEG, GIF, BMP) as the logic asks for them: the window toolkit decodes them,
// tests hand out pictures of their own.

#include <filesystem>
#include <optional>

#include "platform/surface.h"

namespace ports {

class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // The picture as opaque pixels; nothing when the file is missing or cannot be decoded.
    virtual std::optional<platform::Surface> load(const std::filesystem::path& file) = 0;
};

// The installed loader; until one is installed, no picture can be loaded.
PictureLoader& pictureLoader();
void installPictureLoader(PictureLoader* loader);

}  // namespace ports
