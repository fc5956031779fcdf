#include "ui/logic/sounds.h"

#include <system_error>

#include "engine/program_folder.h"
#include "persist/players.h"
#include "ui/logic/ports/wave_player.h"

namespace ui_logic {
namespace {

using ports::SoundKind;

struct ProgramSound {
    SoundKind kind;
    const char* file;
};
constexpr ProgramSound kProgramSounds[] = {
    {SoundKind::Deal, "Shuffle.wav"},
    {SoundKind::Open, "open.wav"},
    {SoundKind::Win, "win.wav"},
};
// The first of these that exists in the media folder.
constexpr const char* kAutoMoveFiles[] = {"Utopia Close.wav", "Windows XP Start.wav"};

std::filesystem::path findAutoMoveFile() {
    const std::filesystem::path media = program_folder::ProgramFolder() / kMediaFolder;
    for (const char* name : kAutoMoveFiles) {
        std::error_code error;
        if (std::filesystem::is_regular_file(media / name, error)) return media / name;
    }
    return {};
}

}  // namespace

std::filesystem::path PlayerSounds::SoundFile(SoundKind kind) {
    if (kind == SoundKind::AutoMove) {
        if (!autoMoveFile_) autoMoveFile_ = findAutoMoveFile();
        return *autoMoveFile_;
    }
    for (const ProgramSound& sound : kProgramSounds)
        if (sound.kind == kind) return program_folder::ProgramFolder() / kSoundsFolder / sound.file;
    return {};
}

// Autoplay waits for each card's sound, so that the sounds follow the cards one by one.
void PlayerSounds::play(SoundKind kind) {
    if (!persist::CurrentPlayer().Sound) return;
    if (const std::filesystem::path file = SoundFile(kind); !file.empty())
        ports::wavePlayer().play(file, kind == SoundKind::AutoMove);
}

}  // namespace ui_logic
