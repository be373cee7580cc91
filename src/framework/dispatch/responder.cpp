/*
 * Holds the state behind a Responder: resolve and reject both end in State::deliver, which passes
 * the reply to the loop runner or, when there is none, calls it directly.
 */
#include "framework/dispatch/responder.h"

#include <atomic>

namespace vornhal::framework {

struct Responder::State {
  std::atomic<bool> done{false};
  ReplyFn reply;
  RunOnLoop run_on_loop;

  void deliver(IpcReply r) {
    // The exchange is atomic, so when two threads answer at once just one of them sees false and
    // continues.
    if (done.exchange(true)) return;
    if (run_on_loop) {
      // The task owns a copy of the reply because this State may be gone before the loop runs it,
      // as when the destructor delivers.
      run_on_loop([reply = reply, r = std::move(r)]() mutable {
        if (reply) reply(std::move(r));
      });
    } else if (reply) {
      reply(std::move(r));
    }
  }
  ~State() {
    if (!done) deliver(IpcReply{false, "the call ended without an answer"});
  }
};

Responder::Responder(ReplyFn reply, RunOnLoop run_on_loop) : state_(std::make_shared<State>()) {
  state_->reply = std::move(reply);
  state_->run_on_loop = std::move(run_on_loop);
}

void Responder::resolve(nlohmann::json value) const {
  if (state_) state_->deliver(IpcReply{true, std::move(value)});
}

void Responder::reject(const std::string& message) const {
  if (state_) state_->deliver(IpcReply{false, message});
}

bool Responder::answered() const { return state_ && state_->done; }

}  // namespace vornhal::framework
