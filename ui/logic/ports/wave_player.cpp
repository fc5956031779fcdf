/*
 * Keeps the installed player as a pointer it does not own; without one, wavePlayer plays nothing
 * and returns at once.
 */
#include "ui/logic/ports/wave_player.h"

namespace ports {
namespace {

class Silence final : public WavePlayer {
public:
    void play(const std::filesystem::path&, bool) override {}
};

Silence fallback;
WavePlayer* installed = nullptr;

}  // namespace

WavePlayer& wavePlayer() { return installed ? *installed : fallback; }
void installWavePlayer(WavePlayer* player) { installed = player; }

}  // namespace ports
