// Fixtures of the update tests: a private temporary directory, a loopback HTTP
// server, and key pairs and signatures made with Debian's minisign tool.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace vornhal::update_test {

// A directory made for one test and removed with everything in it afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::vector<std::string> entries() const;  // file names directly inside

 private:
  std::filesystem::path path_;
};

// An HTTP server on 127.0.0.1 with a free port, serving on its own thread.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  httplib::Server& routes() { return server_; }
  void start();
  std::string url(const std::string& path) const;
  int requests_seen() const { return requests_.load(); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<int> requests_{0};
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& bytes);
std::string base64(const std::string& bytes);

// Runs a program (no shell) and returns its exit status; stdin is /dev/null.
int run_program(const std::vector<std::string>& argv);

// A minisign key pair without password, made by the minisign tool in dir.
struct MinisignKeyPair {
  std::filesystem::path public_key_file;
  std::filesystem::path secret_key_file;
  std::string public_key_base64() const { return base64(read_file(public_key_file)); }
};
MinisignKeyPair make_key_pair(const std::filesystem::path& dir, const std::string& name);

// Signs file with the key (prehashed, or legacy when asked) and returns the
// signature file's text in standard base64, as the update manifest carries it.
std::string sign_file_base64(const MinisignKeyPair& key, const std::filesystem::path& file, bool legacy = false);

// Waits until path exists (the detached installer writes it), at most timeout_ms.
bool wait_for_file(const std::filesystem::path& path, int timeout_ms);

}  // namespace vornhal::update_test
