#pragma once
// Wave files as the sounds' logic plays them. The window toolkit plays them on the audio output
// (silence without one); tests record them.

#include <filesystem>

namespace ports {

class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Starts the file and returns at once, or returns once it has finished playing. A file that
    // cannot be played plays nothing, and says nothing.
    virtual void play(const std::filesystem::path& file, bool waitUntilFinished) = 0;
};

// The installed player; until one is installed, silence.
WavePlayer& wavePlayer();
void installWavePlayer(WavePlayer* player);

}  // namespace ports
