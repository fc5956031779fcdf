#pragma once
// Fixed texts the program shows to the player.

namespace messages {

inline constexpr const char* kProgramTitle = "Pellmara";
inline constexpr const char* kLibraryMissing = "Could not find Dexlin.dll.  You may need to reinstall.";
inline constexpr const char* kLibraryFailed =
    "There is a problem running the game.  There could be insufficient Windows resources to run it.  "
    "Try closing other programs or rebooting.  If that does not work, the dexlin.dat may be corrupted "
    "and you need to reinstall.";

}  // namespace messages
