// The "event" area: pages listen to, stop listening to and emit events.
//   listen   {event, handler}      -> listener id
//   unlisten {event, eventId}      -> null
//   emit     {event, payload?}     -> null   (to host listeners and every listening window)
//   emit_to  {target, event, payload?} -> null   (target: a window label)
#pragma once

#include "framework/service.h"

namespace vornhal::framework::builtin_services {

class EventService : public Service {
 public:
  std::string name() const override { return "event"; }
  void init(App& app) override;
  void handle(ServiceCall& call, Responder responder) override;

 private:
  App* app_ = nullptr;
};

}  // namespace vornhal::framework::builtin_services
