#include "ui/qt_wave_player.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <QUrl>

namespace ui {
namespace {

// The longest a waited-for sound holds the program up, should the output never report its end.
constexpr int kLongestWaitMilliseconds = 2000;

}  // namespace

bool QtWavePlayer::hasOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

// Without an output a sound effect would report playing for ever; so nothing starts.
void QtWavePlayer::play(const std::filesystem::path& file, bool waitUntilFinished) {
    if (!hasOutput()) return;
    QSoundEffect& sound = effect(file);
    if (sound.status() == QSoundEffect::Error) return;
    sound.play();
    if (waitUntilFinished) QtWavePlayer::waitUntilFinished(sound);
}

QSoundEffect& QtWavePlayer::effect(const std::filesystem::path& file) {
    std::unique_ptr<QSoundEffect>& sound = effects_[file.string()];
    if (!sound) {
        sound = std::make_unique<QSoundEffect>();
        sound->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    }
    return *sound;
}

// The player's input waits too: the caller goes on as if the sound had been played in one call.
void QtWavePlayer::waitUntilFinished(QSoundEffect& sound) {
    if (!sound.isPlaying()) return;
    QEventLoop loop;
    QObject::connect(&sound, &QSoundEffect::playingChanged, &loop, [&] {
        if (!sound.isPlaying()) loop.quit();
    });
    QObject::connect(&sound, &QSoundEffect::statusChanged, &loop, [&] {
        if (sound.status() == QSoundEffect::Error) loop.quit();
    });
    QTimer::singleShot(kLongestWaitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ui
