// Platform services: named groups of operations the page reaches as
// "plugin:<service>|<operation>" once the permission authority allowed the call.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/backend.h"
#include "framework/dispatch/command_args.h"
#include "framework/dispatch/responder.h"
#include "framework/security/scope.h"

namespace vornhal::framework {

class App;

struct ServiceCall {
  std::string service;
  std::string operation;
  nlohmann::json args;
  // Scopes of the matching grants plus the service's global scope.
  ResolvedScopes scopes;
  Window* window = nullptr;  // the calling window; null once it is gone
  std::string window_label;
  std::string origin;

  std::string key() const { return "plugin:" + service + "|" + operation; }
  CommandArgs arguments() const { return CommandArgs(key(), args); }
};

class Service {
 public:
  virtual ~Service() = default;

  // Registration name: the <service> of the operation keys ("fs", "opener", ...).
  virtual std::string name() const = 0;

  // Runs once, in registration order, while the app is built (before any window exists).
  virtual void init(App& app) { (void)app; }

  // Scripts this service places in every page, after the bridge scripts.
  virtual std::vector<std::string> page_scripts() const { return {}; }

  // Answers one allowed call. Answer through the responder, now or later from any
  // thread. Throwing CommandError (or any std::exception) answers with its text.
  virtual void handle(ServiceCall& call, Responder responder) = 0;
};

// The error for an operation a service does not offer.
inline CommandError unknown_operation(const ServiceCall& call) {
  return CommandError("Command " + call.key() + " not found");
}

}  // namespace vornhal::framework
