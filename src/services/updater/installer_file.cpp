/*
 * Cleans a file name, writes an executable file and launches a program that outlives the host.
 * Launching forks twice: the intermediate process exits at once, and the grandchild replaces
 * itself with the program. A close-on-exec pipe carries an errno value back if that fails, so the
 * host can throw InstallerIoError for a failure in its children.
 */
#include "installer_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vornhal::update {
namespace {

[[noreturn]] void throw_os_error(int error) { throw InstallerIoError(std::strerror(error)); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes with a result, since some file systems report a failed write only on close. The
  // descriptor is marked gone even on failure, so the destructor does not close the number a
  // second time.
  int release_and_close() {
    int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Writes the whole buffer to fd, retrying short writes; returns 0 or an errno value.
int write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // After a short write, say 10 of 25 bytes, the next turn continues with the remaining 15.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Runs in the grandchild: only async-signal-safe calls until execve.
[[noreturn]] void exec_in_grandchild(const char* path, char* const* argv, int report_fd) {
  // The signal mask survives execve, so signals blocked in the host would stay blocked in the new
  // program.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // An ignored signal also stays ignored across execve, unlike one with a handler.
  signal(SIGPIPE, SIG_DFL);
  // Descriptors of the host that were opened without close-on-exec stay with the host.
  close_range(3U, ~0U, CLOSE_RANGE_CLOEXEC);
  execve(path, argv, environ);
  int error = errno;
  (void)!::write(report_fd, &error, sizeof error);
  // Leaves without running the host's exit handlers or flushing its copied stdio buffers.
  _exit(127);
}

}  // namespace

std::string sanitize_installer_filename(std::string_view name) {
  std::string kept;
  for (char c : name) {
    const bool keep =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
    if (keep) kept.push_back(c);
  }
  return kept;
}

void write_installer_file(const std::filesystem::path& path, std::string_view bytes) {
  // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0700));
  if (fd.get() < 0) throw_os_error(errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw_os_error(errno);
  // Asked of the open descriptor and not of the path, so the file examined is the one written to.
  if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) throw_os_error(EPERM);
  // The mode given to open applies only to a new file and is cut by the umask; this sets it for an
  // existing file as well.
  if (::fchmod(fd.get(), 0700) != 0) throw_os_error(errno);
  if (int error = write_all(fd.get(), bytes.data(), bytes.size()); error != 0) throw_os_error(error);
  if (fd.release_and_close() != 0) throw_os_error(errno);
}

void start_detached(const std::filesystem::path& program, const std::vector<std::string>& args) {
  // Everything the children need is prepared before fork.
  const std::string path = program.string();
  std::vector<std::string> argv_storage;
  argv_storage.push_back(path);
  argv_storage.insert(argv_storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken once argv_storage is complete, because a later insertion could move the
  // strings.
  for (auto& a : argv_storage) argv.push_back(a.data());
  argv.push_back(nullptr);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) throw_os_error(errno);
  FileDescriptor read_end(report[0]);
  FileDescriptor write_end(report[1]);

  pid_t middle = ::fork();
  if (middle < 0) throw_os_error(errno);
  if (middle == 0) {
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild == 0) exec_in_grandchild(path.c_str(), argv.data(), write_end.get());
    if (grandchild < 0) {
      int error = errno;
      (void)!::write(write_end.get(), &error, sizeof error);
    }
    _exit(0);
  }

  // The host's own copy must go before the read below; while it is open the pipe would not reach
  // its end and the read would block.
  write_end.reset();
  int status = 0;
  // Collects the intermediate process, which would otherwise stay as a zombie.
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  // The report pipe closes without data once execve succeeded.
  int error = 0;
  ssize_t n;
  do {
    n = ::read(read_end.get(), &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  // A whole int means a failed fork or execve, such as ENOENT for a missing program; zero bytes
  // mean the program is running.
  if (n == static_cast<ssize_t>(sizeof error)) throw_os_error(error);
}

}  // namespace vornhal::update
