#pragma once
// The one way the player's stored files are read and written.
//
// Reads take regular files only: a FIFO, device, socket or folder in a file's place is refused
// at once, never waited on, and so is a file larger than its kind of file can be. No read hangs
// and no allocation is as large as a file says.
//
// Writes replace a file in one step: the new contents go to a temporary file beside the old one,
// reach the disk, and are then renamed over it, so a crash or a full disk leaves the old file or
// the new one, never half of either. A file the user made read-only is never replaced.
//
// A file that exists but cannot be read or written is reported to the player once per run.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace persist {

// The largest stored files that are read, by kind. "global.ini" of ten thousand players is
// about 5 MiB; a history of 300,000 games (more than a statistics record counts) about 12 MiB.
inline constexpr std::size_t kIniFileLimit = std::size_t{8} << 20;
inline constexpr std::size_t kHistoryFileLimit = std::size_t{16} << 20;

// Why a stored file was refused, beyond what the system reports.
enum class StoredFileError { NotRegularFile = 1, TooLarge };
const std::error_category& storedFileCategory();
std::error_code make_error_code(StoredFileError error);

// The file's bytes into `text`. A missing file gives std::errc::no_such_file_or_directory and no
// report; any other failure leaves `text` empty and is reported.
std::error_code ReadStoredFile(const std::string& path, std::size_t limit, std::string& text);

// Replaces (or creates) the file at `path` with `contents`. The folder must exist. A file that
// existed keeps its permissions; a symbolic link keeps pointing where it pointed. A file without
// any write permission is not replaced (std::errc::permission_denied).
std::error_code ReplaceFile(const std::string& path, std::string_view contents);

// Appends `text` to the regular file at `path`, creating it when missing. Lines end with CR LF:
// when the file's last line lacks its line end, the missing part comes first, so `text` starts
// on a line of its own. Refuses what ReplaceFile refuses.
std::error_code AppendToFile(const std::string& path, std::string_view text);

// A regular file opened for reading records at a time, and for writing when it may be written.
struct RecordFile {
    int Descriptor = -1;
    bool Writable = false;
};
// Opens the file; reports what keeps it from being read. A file without any write permission
// opens for reading only.
std::error_code OpenRecordFile(const std::string& path, std::size_t limit, RecordFile& file);

// Tells the player once per run that the file could not be written.
void ReportUnwritable(const std::string& path, const std::error_code& error);

// Shows `text` unless something was told already about `subject` (a file or a name) this run.
void TellOnce(const std::string& subject, const std::string& text);
// The subjects told about so far.
std::set<std::string>& toldSubjects();

// Removes the temporary files that writers killed before their rename left in `folder`: only
// files of our naming whose process no longer runs.
void RemoveAbandonedTemporaries(const std::string& folder);

}  // namespace persist

template <>
struct std::is_error_code_enum<persist::StoredFileError> : std::true_type {};
