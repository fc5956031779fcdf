#pragma once
// Whole-file reads, and writes that replace a file in one step: the new contents go to a
// temporary file beside the old one, reach the disk, and are then renamed over it. A crash or a
// full disk leaves the old file or the new one, never half of either.

#include <string>
#include <string_view>
#include <system_error>

namespace persist {

// The file's bytes into `text`. A missing file gives std::errc::no_such_file_or_directory.
std::error_code ReadFileText(const std::string& path, std::string& text);

// Replaces (or creates) the file at `path` with `contents`. The folder must exist. A file that
// existed keeps its permissions; a symbolic link keeps pointing where it pointed.
std::error_code ReplaceFile(const std::string& path, std::string_view contents);

}  // namespace persist
