#pragma once

#include "engine/ports/picture_loader.h"

namespace ui {

// Decodes picture files with the toolkit's image readers (JPEG, GIF, BMP and the rest).
class QtPictureLoader final : public ports::PictureLoader {
public:
    std::optional<platform::Surface> load(const std::filesystem::path& file) override;
};

}  // namespace ui
