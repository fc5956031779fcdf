#pragma once
// The game's four sounds: the wave file each kind plays, whether it is waited for, and whether
// the player hears them at all.

#include <filesystem>
#include <optional>

#include "engine/ports/sound.h"

namespace ui_logic {

// Where the program folder keeps its sounds, and the folder that stands in for the system's
// media folder, where the AutoMove sound is looked for.
inline constexpr const char* kSoundsFolder = "sounds";
inline constexpr const char* kMediaFolder = "media";

// The sound port of the running program: plays each kind through the installed wave player
// unless the current player's Sound setting is off.
class PlayerSounds final : public ports::Sound {
public:
    void play(ports::SoundKind kind) override;

    // The file a kind plays; empty when it plays nothing. The AutoMove file is looked for on
    // first use and kept from then on.
    std::filesystem::path SoundFile(ports::SoundKind kind);

private:
    std::optional<std::filesystem::path> autoMoveFile_;
};

}  // namespace ui_logic
