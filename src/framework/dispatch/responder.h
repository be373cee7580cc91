// The answer to one call from a page. Copies share one answer; the first resolve
// or reject wins, later ones are ignored. It may be answered from any thread: the
// reply reaches the page on the event-loop thread. A call whose every copy is
// dropped unanswered is answered with an error, so no page promise hangs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "framework/backend.h"

namespace vornhal::framework {

class Responder {
 public:
  using RunOnLoop = std::function<void(std::function<void()>)>;

  Responder() = default;
  // run_on_loop runs a function on the event-loop thread (at once when already there).
  Responder(ReplyFn reply, RunOnLoop run_on_loop);

  void resolve(nlohmann::json value) const;
  void reject(const std::string& message) const;
  bool answered() const;
  explicit operator bool() const { return state_ != nullptr; }

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vornhal::framework
