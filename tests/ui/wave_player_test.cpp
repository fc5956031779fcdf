// The sounds the build makes, and playing them through the toolkit where there is no audio
// output: silence, never an error or a wait.

#include "ui/qt_wave_player.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>

#include "engine/program_folder.h"
#include "ui/logic/sounds.h"

namespace {

using ports::SoundKind;

constexpr SoundKind kAllKinds[] = {SoundKind::Deal, SoundKind::Open, SoundKind::Win, SoundKind::AutoMove};

class WavePlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No sound server to be found, whatever this machine has; and the build's program folder.
        setenv("PULSE_SERVER", "unix:/nonexistent/pulse", 1);
        setenv("PELLMARA_PROGRAM_DIR", program_folder::executableFolder().c_str(), 1);
        static int argc = 1;
        static char name[] = "ui_sound_tests";
        static char* argv[] = {name, nullptr};
        [[maybe_unused]] static auto* application = new QGuiApplication(argc, argv);  // lives for the whole run
    }
};

// Seconds of sound in a wave file; negative when it cannot be read as one.
double seconds(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) return -1.0;
    sf_close(sound);
    return static_cast<double>(info.frames) / info.samplerate;
}

TEST_F(WavePlayerTest, TheBuildMakesEverySoundAndAShortAutoMoveSound) {
    ui_logic::PlayerSounds sounds;
    for (SoundKind kind : kAllKinds) {
        const double length = seconds(sounds.SoundFile(kind));
        EXPECT_GT(length, 0.0) << sounds.SoundFile(kind);
        EXPECT_LT(length, 2.0) << sounds.SoundFile(kind);
    }
    // Autoplay waits for it once for every card it carries home.
    EXPECT_LT(seconds(sounds.SoundFile(SoundKind::AutoMove)), 0.1);
}

TEST_F(WavePlayerTest, WithoutAnAudioOutputEverySoundPlaysNothingAndReturns) {
    ASSERT_FALSE(ui::QtWavePlayer::hasOutput());
    ui::QtWavePlayer player;
    ui_logic::PlayerSounds sounds;
    for (SoundKind kind : kAllKinds)
        for (bool wait : {false, true}) player.play(sounds.SoundFile(kind), wait);
    player.play(program_folder::ProgramFolder() / "sounds" / "missing.wav", true);
    QCoreApplication::processEvents();
}

}  // namespace
