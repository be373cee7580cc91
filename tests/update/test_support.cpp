/*
 * Backs the update tests with real resources: a directory on disk, an HTTP server on its own
 * thread, and child processes. make_key_pair and sign_file_base64 build argument lists for
 * run_program, which starts minisign and waits for it, and signatures are then read back from the
 * file it wrote. Setup steps that fail throw std::runtime_error, so a test stops there instead of
 * failing later for an unclear reason. LoopbackServer needs start() before url(), because the port
 * is chosen there.
 */
#include "test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace vornhal::update_test {

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in place, so the buffer must be writable and holds the real
  // name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "vornhal-update-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempDir::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  return names;
}

LoopbackServer::LoopbackServer() {
  // Runs before route lookup, so requests that end in a 404 are counted too; Unhandled lets normal
  // routing continue.
  server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
    ++requests_;
    return httplib::Server::HandlerResponse::Unhandled;
  });
}

void LoopbackServer::start() {
  // Binding happens before the thread starts, so the port is known and url() is valid once start()
  // returns.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // After bind the kernel queues connections already; wait for the accept loop anyway.
  for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LoopbackServer::~LoopbackServer() {
  // stop() makes listen_after_bind return, without which join would block; the thread is not
  // joinable if start() never ran.
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string base64(const std::string& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts stop bytes from 0x80 up from sign-extending into the higher bits.
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
  }
  if (i + 1 == bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == bytes.size()) {
    // Two bytes left over: "Ma" gives 0x4D6100, whose top three groups are 19, 22 and 4, so the
    // output is "TWE=".
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
  }
  return out;
}

int run_program(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so argv[0] must be a path. It returns the error number
  // instead of setting errno.
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives -1, like a failed start, so neither can be mistaken for an
  // exit status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

MinisignKeyPair make_key_pair(const std::filesystem::path& dir, const std::string& name) {
  MinisignKeyPair pair{dir / (name + ".pub"), dir / (name + ".key")};
  int rc = run_program(
      {MINISIGN_EXECUTABLE, "-G", "-W", "-p", pair.public_key_file.string(), "-s", pair.secret_key_file.string()});
  if (rc != 0) throw std::runtime_error("minisign -G failed");
  return pair;
}

std::string sign_file_base64(const MinisignKeyPair& key, const std::filesystem::path& file, bool legacy) {
  // Separate names let both kinds of signature exist for one file.
  const auto signature_file = file.string() + (legacy ? ".legacy.minisig" : ".minisig");
  std::vector<std::string> argv = {MINISIGN_EXECUTABLE, "-S", "-s",          key.secret_key_file.string(), "-m",
                                   file.string(),       "-x", signature_file};
  if (legacy) argv.push_back("-l");
  if (run_program(argv) != 0) throw std::runtime_error("minisign -S failed");
  return base64(read_file(signature_file));
}

bool wait_for_file(const std::filesystem::path& path, int timeout_ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // One last look catches a file that appeared during the final sleep.
  return std::filesystem::exists(path);
}

}  // namespace vornhal::update_test
