// Writing a verified installer to disk and starting it detached from the host.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vornhal::update {

// An operating-system failure; what() is the system's error text.
class InstallerIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps ASCII letters, digits, "-", "." and "_", in their order; drops everything else.
std::string sanitize_installer_filename(std::string_view name);

// Creates the file, or truncates it when it exists, writes all bytes and closes it.
// The file is made executable by its owner only. A symbolic link, or a file that
// is not a regular file owned by this user, is refused rather than written through
// (the temporary directory may be shared with other users).
void write_installer_file(const std::filesystem::path& path, std::string_view bytes);

// Starts program with exactly args (argv[0] is the program path) in the current
// working directory, without a shell, without waiting and without keeping a handle:
// the program is started from a short-lived intermediate process so that it is
// never the host's child. Throws InstallerIoError when the program cannot be started.
void start_detached(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace vornhal::update
