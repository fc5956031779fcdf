#include "persist/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

namespace persist {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    std::error_code close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? std::error_code{} : lastError();
    }

private:
    int fd_;
};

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
std::filesystem::path finalTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const auto resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path) : resolved;
}

// A temporary file of our own beside `target`, created exclusively so that two writers never
// share one.
int createTemporary(const std::filesystem::path& target, std::string& temporaryPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ostringstream name;
        name << '.' << target.filename().string() << '.' << ::getpid() << '.' << ++counter << ".tmp";
        temporaryPath = (target.parent_path() / name.str()).string();
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::error_code writeTemporary(int fd, const std::filesystem::path& target, std::string_view contents) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 07777) != 0) return lastError();
    if (auto error = writeAll(fd, contents)) return error;
    if (::fsync(fd) != 0) return lastError();
    return {};
}

}  // namespace

std::error_code ReadFileText(const std::string& path, std::string& text) {
    text.clear();
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return lastError();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) return {};
        if (got < 0) {
            if (errno == EINTR) continue;
            const auto error = lastError();
            text.clear();
            return error;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

std::error_code ReplaceFile(const std::string& path, std::string_view contents) {
    const auto target = finalTarget(path);
    std::string temporaryPath;
    Descriptor temporary(createTemporary(target, temporaryPath));
    if (temporary.get() < 0) return lastError();
    std::error_code error = writeTemporary(temporary.get(), target, contents);
    if (auto closeError = temporary.close(); !error) error = closeError;
    if (!error && ::rename(temporaryPath.c_str(), target.c_str()) != 0) error = lastError();
    if (error) ::unlink(temporaryPath.c_str());
    return error;
}

}  // namespace persist
