/*
 * Reads and writes the player's stored files through POSIX calls. Every read goes through
 * openRegular, which opens without blocking, admits only regular files within a size limit, and
 * then restores blocking mode. ReplaceFile resolves a symbolic link, checks the target, writes and
 * syncs an exclusively created temporary file beside it, and renames that file over the target; on
 * any failure it removes the temporary file. AppendToFile first supplies a missing CR LF, and
 * OpenRecordFile falls back to reading only. TellOnce keeps a per-run set of subjects that is
 * shared by all reports, and RemoveAbandonedTemporaries parses temporary names to find their
 * writing process.
 */
#include "persist/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/messages.h"
#include "engine/ports/message_box.h"
#include "persist/text.h"

namespace persist {
namespace {

namespace fs = std::filesystem;

// Shared by createTemporary and temporaryOwner: the two must agree, or abandoned temporary files
// are never recognised.
constexpr std::string_view kTemporarySuffix = ".tmp";

// Reads errno at once, so it must be called before any other call that could change errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

// A file descriptor that closes itself.
class Descriptor {
public:
    // Takes ownership of `fd`; -1 means none is held.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor to the caller, so the destructor no longer closes it.
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Returns the result of close(), which can be the first sign that an earlier write failed. The
    // descriptor is cleared, so the destructor does not close it a second time.
    std::error_code close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? std::error_code{} : lastError();
    }

private:
    int fd_;
};

// Gives the text for StoredFileError codes; any other value reads as "unknown problem".
class StoredFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "stored file"; }
    std::string message(int value) const override {
        switch (static_cast<StoredFileError>(value)) {
            case StoredFileError::NotRegularFile: return "not a regular file";
            case StoredFileError::TooLarge: return "too large";
        }
        return "unknown problem";
    }
};

// Root may write anything, so "read-only" is read from the permission bits as well.
bool isReadOnly(const struct stat& status) {
    // Mode 0444 or 0400 is read-only; 0600 is not, because the owner may write.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Opens without ever waiting (a FIFO without a writer would block) and admits regular files of
// at most `limit` bytes only.
std::error_code openRegular(const std::string& path, int flags, std::size_t limit, Descriptor& file, struct stat& status) {
    // An empty path fails as a missing file would, so reportUnreadable stays silent; the name
    // behind it was reported already.
    if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // The 0666 mode matters only with O_CREAT, as AppendToFile uses it; the umask still applies.
    Descriptor opened(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
    if (opened.get() < 0) return lastError();
    if (::fstat(opened.get(), &status) != 0) return lastError();
    if (!S_ISREG(status.st_mode)) return StoredFileError::NotRegularFile;
    // The check happens before anything is read. For example, a 9 MiB file under kIniFileLimit (8
    // MiB) is refused with TooLarge.
    if (static_cast<std::uintmax_t>(status.st_size) > limit) return StoredFileError::TooLarge;
    // Regular files never block; later reads and writes may wait for the disk as usual.
    ::fcntl(opened.get(), F_SETFL, ::fcntl(opened.get(), F_GETFL) & ~O_NONBLOCK);
    // The caller's Descriptor gets the file only on success. On any earlier return, `opened`
    // closes it.
    file.reset(opened.release());
    return {};
}

// The path is the subject, so a path is reported once per run, whichever of "read" or "save to"
// comes first.
void reportOnce(const std::string& path, const char* action, const std::error_code& error) {
    TellOnce(path, "Pellmara cannot " + std::string(action) + " \"" + Printable(path) + "\" (" + error.message() + ").");
}

void reportUnreadable(const std::string& path, const std::error_code& error) {
    // A missing file is the normal case before anything has been saved, so it is not reported.
    if (error && error != std::errc::no_such_file_or_directory) reportOnce(path, "read", error);
}

// write() may take only part of the data, so the loop continues from where it stopped, and an
// interrupted call is retried.
std::error_code writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// The file a write lands in: the target of a symbolic link, so that the link survives.
fs::path finalTarget(const std::string& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    const auto resolved = fs::weakly_canonical(path, error);
    return error ? fs::path(path) : resolved;
}

// An existing target must be a regular file that may be written.
std::error_code checkReplaceable(const fs::path& target) {
    struct stat status {};
    // A missing target is fine, because the rename creates it.
    if (::stat(target.c_str(), &status) != 0) return errno == ENOENT ? std::error_code{} : lastError();
    if (!S_ISREG(status.st_mode)) return StoredFileError::NotRegularFile;
    // The permission bits catch the root user, who passes access(); access() catches files whose
    // write bits belong to someone else.
    if (isReadOnly(status) || ::access(target.c_str(), W_OK) != 0)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

// A temporary file of our own beside `target`, "." + name + "." + process + "." + count + ".tmp",
// created exclusively so that two writers never share one.
int createTemporary(const fs::path& target, std::string& temporaryPath) {
    // The pid plus a per-process counter keeps names distinct between writers, and O_EXCL refuses
    // a leftover of the same name. Only EEXIST leads to another attempt. Any other failure returns
    // -1 with errno kept for the caller's lastError().
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ostringstream name;
        // Target "/d/bob.dat", process 4321 and count 7 give "/d/.bob.dat.4321.7.tmp".
        name << '.' << target.filename().string() << '.' << ::getpid() << '.' << ++counter << kTemporarySuffix;
        temporaryPath = (target.parent_path() / name.str()).string();
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::error_code writeTemporary(int fd, const fs::path& target, std::string_view contents) {
    struct stat existing {};
    // Copying the existing file's mode keeps its permissions after the rename. A new file keeps
    // 0666 less the umask.
    if (::stat(target.c_str(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 07777) != 0) return lastError();
    if (auto error = writeAll(fd, contents)) return error;
    // The data must be on disk before the rename makes the name point to it.
    if (::fsync(fd) != 0) return lastError();
    return {};
}

// What a file's last line lacks of its CR LF: nothing after a line feed or in an empty file.
std::string_view missingLineEnd(int fd, const struct stat& status) {
    if (status.st_size == 0) return {};
    char last = '\n';
    // pread reads the last byte without moving the append offset. If it fails, nothing is added.
    if (::pread(fd, &last, 1, status.st_size - 1) != 1) return {};
    if (last == '\n') return {};
    // A file ending in "5\r" gets "\n"; a file ending in "5" gets "\r\n".
    return last == '\r' ? "\n" : "\r\n";
}

// The process number of a temporary file's name, when the name is of our making.
std::optional<pid_t> temporaryOwner(std::string_view name) {
    // Traced on ".bob.dat.4321.7.tmp": the suffix goes, countDot falls before "7", pidDot falls
    // before "4321", and the result is 4321.
    if (!name.starts_with('.') || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_suffix(kTemporarySuffix.size());
    const auto countDot = name.rfind('.');
    // A dot at position 0 would leave no file name part before the numbers.
    if (countDot == std::string_view::npos || countDot == 0) return std::nullopt;
    const auto pidDot = name.rfind('.', countDot - 1);
    if (pidDot == std::string_view::npos || pidDot == 0) return std::nullopt;
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const auto pidText = name.substr(pidDot + 1, countDot - pidDot - 1);
    if (!isNumber(pidText) || !isNumber(name.substr(countDot + 1))) return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    // A pid that overflows is refused, and so is zero, because kill() with 0 or a negative number
    // addresses process groups.
    if (error != std::errc{} || pid <= 0) return std::nullopt;
    return pid;
}

// Signal 0 only tests for the process. EPERM means it exists under another user, and every error
// except ESRCH counts as running, so the file is kept.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

// A single function-local instance, because error categories compare by address.
const std::error_category& storedFileCategory() {
    static const StoredFileCategory category;
    return category;
}

// Found by argument-dependent lookup together with the is_error_code_enum specialisation, so a
// StoredFileError returns directly as a std::error_code.
std::error_code make_error_code(StoredFileError error) { return {static_cast<int>(error), storedFileCategory()}; }

std::error_code ReadStoredFile(const std::string& path, std::size_t limit, std::string& text) {
    // Cleared first so that every failure path leaves `text` empty.
    text.clear();
    Descriptor file(-1);
    struct stat status {};
    std::error_code error = openRegular(path, O_RDONLY, limit, file, status);
    if (!error) {
        // The file may grow while it is read: never more than the limit is taken.
        text.resize(std::min<std::size_t>(static_cast<std::size_t>(status.st_size), limit) + 1);
        std::size_t got = 0;
        while (!error && got < text.size()) {
            const ssize_t n = ::read(file.get(), text.data() + got, text.size() - got);
            // End of file. A file that shrank leaves got below the size, and the text is cut to
            // got.
            if (n == 0) break;
            if (n < 0 && errno != EINTR) error = lastError();
            if (n > 0) got += static_cast<std::size_t>(n);
        }
        if (!error && got > limit) error = StoredFileError::TooLarge;
        text.resize(error ? 0 : got);
    }
    reportUnreadable(path, error);
    return error;
}

std::error_code ReplaceFile(const std::string& path, std::string_view contents) {
    // An empty path comes from a name that cannot name a file; it fails as invalid_argument, not
    // as a missing file.
    if (path.empty()) return std::make_error_code(std::errc::invalid_argument);
    const auto target = finalTarget(path);
    if (auto error = checkReplaceable(target)) return error;
    std::string temporaryPath;
    Descriptor temporary(createTemporary(target, temporaryPath));
    if (temporary.get() < 0) return lastError();
    std::error_code error = writeTemporary(temporary.get(), target, contents);
    // The temporary file is closed before the rename. A close error counts only when the write
    // succeeded, so the first error wins.
    if (auto closeError = temporary.close(); !error) error = closeError;
    // The temporary file lies in the target's folder, hence on the same file system, where
    // rename() replaces the target in one step.
    if (!error && ::rename(temporaryPath.c_str(), target.c_str()) != 0) error = lastError();
    // After a successful rename the temporary name no longer exists, so it is unlinked only on
    // failure.
    if (error) ::unlink(temporaryPath.c_str());
    return error;
}

std::error_code AppendToFile(const std::string& path, std::string_view text) {
    Descriptor file(-1);
    struct stat status {};
    // Appending reads nothing but the last byte, so any size will do.
    if (auto error = openRegular(path, O_RDWR | O_APPEND | O_CREAT, SIZE_MAX, file, status)) return error;
    // Opening for writing succeeds for root even on a read-only file, so the permission bits are
    // checked as well.
    if (isReadOnly(status)) return std::make_error_code(std::errc::permission_denied);
    // The missing line end and the text go out together through O_APPEND, both at the file's end.
    std::string contents(missingLineEnd(file.get(), status));
    contents += text;
    if (auto error = writeAll(file.get(), contents)) return error;
    // The close result is returned, since a failed close can mean the data was not written.
    return file.close();
}

std::error_code OpenRecordFile(const std::string& path, std::size_t limit, RecordFile& file) {
    // Reset first, so that failure leaves Descriptor at -1 and Writable false.
    file = {};
    Descriptor opened(-1);
    struct stat status {};
    std::error_code error = openRegular(path, O_RDWR, limit, opened, status);
    bool writable = !error && !isReadOnly(status);
    // Opening for reading and writing was refused, so the file is tried again read-only; a
    // read-only file system gets the same treatment.
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system) {
        error = openRegular(path, O_RDONLY, limit, opened, status);
        writable = false;
    }
    reportUnreadable(path, error);
    // Released from `opened`, the descriptor is no longer closed here; the RecordFile holds it
    // from now on.
    if (!error) file = {opened.release(), writable};
    return error;
}

void ReportUnwritable(const std::string& path, const std::error_code& error) { reportOnce(path, "save to", error); }

// Created on first use and kept for the whole run.
std::set<std::string>& toldSubjects() {
    static std::set<std::string> subjects;
    return subjects;
}

void TellOnce(const std::string& subject, const std::string& text) {
    // insert() reports true only for a new subject, so a second message about the same file or
    // name is dropped.
    if (toldSubjects().insert(subject).second)
        ports::messageBox().show(text, messages::kProgramTitle, ports::Buttons::Ok, ports::Icon::Warning);
}

void RemoveAbandonedTemporaries(const std::string& folder) {
    std::error_code error;
    // Iteration stops at the first error, including a missing folder, and nothing is thrown.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto owner = temporaryOwner(entry->path().filename().string());
        std::error_code ignored;  // a file another process removed first is gone all the same
        // Only regular files named in our pattern whose writer is gone are removed; the file of a
        // writer that still runs stays.
        if (owner && !processRuns(*owner) && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
    }
}

}  // namespace persist
