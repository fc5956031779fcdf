// The game's sounds: which file each kind plays, which one is waited for, and the player's Sound
// setting silencing them all.

#include "ui/logic/sounds.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/persist/persist_fixture.h"
#include "ui/logic/ports/wave_player.h"

namespace ui_logic {
namespace {

using ports::SoundKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One call made to the wave player; the defaulted == lets ElementsAre compare whole calls.
struct Played {
    std::filesystem::path file;
    bool waited;
    bool operator==(const Played&) const = default;
};

// Records each play call in order instead of making a sound.
class RecordingWavePlayer final : public ports::WavePlayer {
public:
    void play(const std::filesystem::path& file, bool waitUntilFinished) override { played.push_back({file, waitUntilFinished}); }
    std::vector<Played> played;
};

// The order here is the order the first test expects the files to come out in.
constexpr SoundKind kAllKinds[] = {SoundKind::Deal, SoundKind::Open, SoundKind::Win, SoundKind::AutoMove};

class SoundsTest : public persist_test::PersistTest {
protected:
    // The recorder is installed before any PlayerSounds is made, and Sound is switched on, so a
    // test that wants silence must turn it off itself.
    void SetUp() override {
        PersistTest::SetUp();
        ports::installWavePlayer(&player);
        ASSERT_EQ(persist::UsePlayer("Nameless"), "");
        persist::CurrentPlayer().Sound = true;
    }
    // Uninstalls the player with nullptr so nothing reaches this fixture's recorder once it is
    // gone.
    void TearDown() override {
        ports::installWavePlayer(nullptr);
        PersistTest::TearDown();
    }

    std::filesystem::path program() const { return root() / "program"; }
    // Writes a short file under program/media; the tests only depend on whether a file of that
    // name exists.
    void shipMedia(const std::string& name) const { writeFile(program() / "media" / name, "RIFF"); }

    RecordingWavePlayer player;
};

// The Deal, Open and Win sounds come from the sounds folder and are not waited for; only the
// automove sound, from media, is waited for.
TEST_F(SoundsTest, EachKindPlaysItsFileAndOnlyTheAutoMoveSoundIsWaitedFor) {
    shipMedia("Utopia Close.wav");
    PlayerSounds sounds;
    for (SoundKind kind : kAllKinds) sounds.play(kind);
    EXPECT_THAT(player.played, ElementsAre(Played{program() / "sounds" / "Shuffle.wav", false},
                                           Played{program() / "sounds" / "open.wav", false},
                                           Played{program() / "sounds" / "win.wav", false},
                                           Played{program() / "media" / "Utopia Close.wav", true}));
}

TEST_F(SoundsTest, SoundOffPlaysNothingOfAnyKind) {
    shipMedia("Utopia Close.wav");
    persist::CurrentPlayer().Sound = false;
    PlayerSounds sounds;
    for (SoundKind kind : kAllKinds) sounds.play(kind);
    EXPECT_THAT(player.played, IsEmpty());
}

// Case by case: no files gives silence, a lone file is used, "Utopia Close.wav" wins over "Windows
// XP Start.wav" when both exist, and a name not in the list is never picked.
TEST_F(SoundsTest, TheAutoMoveSoundIsTheFirstMediaFileThatExists) {
    struct Case {
        std::vector<std::string> shipped;
        std::string played;  // empty: silence
    };
    const Case cases[] = {
        {{}, ""},
        {{"Windows XP Start.wav"}, "Windows XP Start.wav"},
        {{"Utopia Close.wav", "Windows XP Start.wav"}, "Utopia Close.wav"},
        {{"Something Else.wav"}, ""},
    };
    for (const Case& c : cases) {
        // Empties the media folder so files from an earlier case cannot affect this one.
        std::filesystem::remove_all(program() / "media");
        for (const std::string& name : c.shipped) shipMedia(name);
        player.played.clear();
        // A new PlayerSounds for each case, since the next test shows one object looks for the
        // file only once.
        PlayerSounds sounds;
        sounds.play(SoundKind::AutoMove);
        if (c.played.empty()) EXPECT_THAT(player.played, IsEmpty()) << c.shipped.size();
        else EXPECT_THAT(player.played, ElementsAre(Played{program() / "media" / c.played, true}));
    }
}

// The first object found nothing and stays silent even after the file appears. The second found
// the file and still plays it after the file is removed, which makes two calls in total.
TEST_F(SoundsTest, TheAutoMoveSoundIsLookedForOnceForTheWholeRun) {
    PlayerSounds sounds;
    sounds.play(SoundKind::AutoMove);
    shipMedia("Utopia Close.wav");
    sounds.play(SoundKind::AutoMove);
    EXPECT_THAT(player.played, IsEmpty());
    std::filesystem::remove_all(program() / "media");
    PlayerSounds found;
    shipMedia("Utopia Close.wav");
    found.play(SoundKind::AutoMove);
    std::filesystem::remove_all(program() / "media");
    found.play(SoundKind::AutoMove);
    EXPECT_EQ(player.played.size(), 2u);
}

}  // namespace
}  // namespace ui_logic
