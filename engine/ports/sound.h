#pragma once
// The game's sounds as the logic asks for them; the window toolkit plays them (or not, by the
// player's setting), tests record them.

namespace ports {

enum class SoundKind { Deal = 1, Open = 2, Win = 3, AutoMove = 4 };

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(SoundKind kind) = 0;
};

// The installed sound player; until one is installed, silence.
Sound& sound();
void installSound(Sound* player);

}  // namespace ports
