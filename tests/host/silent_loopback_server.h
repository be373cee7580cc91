// A loopback TCP server that accepts connections and never answers them: a peer
// that stalls every request. It stops by itself after a time limit, or when asked.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace vornhal::host_test {

class SilentLoopbackServer {
 public:
  // Listens on 127.0.0.1:port; listening() is false when the port cannot be had.
  SilentLoopbackServer(std::uint16_t port, std::chrono::seconds limit) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return;
    const int reuse = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0) {
      ::close(listener_);
      listener_ = -1;
      return;
    }
    thread_ = std::thread([this, deadline = std::chrono::steady_clock::now() + limit] { serve(deadline); });
  }

  SilentLoopbackServer(const SilentLoopbackServer&) = delete;
  SilentLoopbackServer& operator=(const SilentLoopbackServer&) = delete;

  ~SilentLoopbackServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }

  bool listening() const { return listener_ >= 0; }
  int accepted() const { return accepted_; }

 private:
  void serve(std::chrono::steady_clock::time_point deadline) {
    std::vector<int> held;
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{listener_, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      held.push_back(connection);  // kept open, never read, never answered
      ++accepted_;
    }
    for (int connection : held) ::close(connection);
  }

  int listener_ = -1;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
};

}  // namespace vornhal::host_test
