// The user's zoom factor, shared by the state registry (read by set_user_zoom)
// and the main window's event handler. The lock is held for one read or write.
#pragma once

#include <mutex>

namespace vornhal::host {

class UserZoomState {
 public:
  explicit UserZoomState(double factor = 1.0) : factor_(factor) {}

  double get() const {
    std::lock_guard lock(mutex_);
    return factor_;
  }

  void set(double factor) {
    std::lock_guard lock(mutex_);
    factor_ = factor;
  }

 private:
  mutable std::mutex mutex_;
  double factor_;
};

}  // namespace vornhal::host
