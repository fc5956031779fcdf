#pragma once
// Plays wave files through Qt Multimedia: one sound effect per file, loaded on first use and kept.
// Without an audio output every file plays nothing, at once.

#include <QSoundEffect>

#include <map>
#include <memory>
#include <string>

#include "ui/logic/ports/wave_player.h"

namespace ui {

class QtWavePlayer final : public ports::WavePlayer {
public:
    void play(const std::filesystem::path& file, bool waitUntilFinished) override;

    // Whether the system offers an audio output now.
    static bool hasOutput();

private:
    QSoundEffect& effect(const std::filesystem::path& file);
    static void waitUntilFinished(QSoundEffect& effect);

    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace ui
