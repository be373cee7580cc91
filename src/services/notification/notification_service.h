// "notification": desktop notifications through the freedesktop notification
// service on the session bus. A click on one raises "notification-clicked" to the
// pages. Permission is "granted" while such a service is running.
#pragma once

#include <gio/gio.h>

#include <mutex>
#include <set>

#include "framework/service.h"
#include "services/common/page_scripts.h"

namespace vornhal::services {

inline constexpr const char* kNotificationClickedEvent = "notification-clicked";
inline constexpr const char* kNoNotificationService = "no desktop notification service is running";

class NotificationService final : public framework::Service {
 public:
  ~NotificationService() override;
  std::string name() const override { return "notification"; }
  std::vector<std::string> page_scripts() const override { return {std::string(page_scripts::notification)}; }
  void init(framework::App& app) override { app_ = &app; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  GDBusConnection* bus();
  bool service_running();
  nlohmann::json notify(const framework::ServiceCall& call);
  void close(std::uint32_t id);
  static void on_action(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*, gpointer);

  framework::App* app_ = nullptr;
  GDBusConnection* bus_ = nullptr;
  guint action_subscription_ = 0;
  std::mutex mutex_;
  std::set<std::uint32_t> shown_;
};

}  // namespace vornhal::services
