/*
 * Hands the logic the installed sound player, or a silent one; installing null restores the
 * silence.
 */
#include "engine/ports/sound.h"

namespace ports {
namespace {

class Silence final : public Sound {
public:
    void play(SoundKind) override {}
};

Silence fallback;
Sound* installed = nullptr;

}  // namespace

Sound& sound() { return installed ? *installed : fallback; }
void installSound(Sound* player) { installed = player; }

}  // namespace ports
