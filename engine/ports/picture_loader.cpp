/*
 * Hands the logic the installed picture loader, or a fallback that returns no picture for any path
 * until one is installed.
 */
#include "engine/ports/picture_loader.h"

namespace ports {
namespace {

class NoPictures final : public PictureLoader {
public:
    std::optional<platform::Surface> load(const std::filesystem::path&) override { return std::nullopt; }
};

NoPictures fallback;
PictureLoader* installed = nullptr;

}  // namespace

PictureLoader& pictureLoader() { return installed ? *installed : fallback; }
void installPictureLoader(PictureLoader* loader) { installed = loader; }

}  // namespace ports
