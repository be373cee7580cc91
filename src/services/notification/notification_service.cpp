/*
 * Sends desktop notifications over the session bus and turns clicks on them into page events. bus
 * connects on first use and subscribes to the click signal; notify then records each id the server
 * returns in shown_, and on_action lets through only signals whose id is in that set. The mutex
 * guards shown_ and is not held during bus calls, which block the caller until a reply or a
 * timeout.
 */
#include "notification_service.h"

#include "framework/app.h"

namespace vornhal::services {
namespace {

constexpr const char* kBusName = "org.freedesktop.Notifications";
constexpr const char* kObjectPath = "/org/freedesktop/Notifications";

std::string text_field(const nlohmann::json& options, const char* key) {
  auto it = options.find(key);
  return it != options.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

NotificationService::~NotificationService() {
  if (bus_) {
    // Unsubscribed before the reference is dropped: the subscription carries a pointer to this
    // object, and the session connection is shared, so it may live on after the unref.
    if (action_subscription_) g_dbus_connection_signal_unsubscribe(bus_, action_subscription_);
    g_object_unref(bus_);
  }
}

// After a failed connect bus_ stays null, so the next call tries again. The click subscription is
// made once, together with the connection.
GDBusConnection* NotificationService::bus() {
  if (!bus_) {
    GError* error = nullptr;
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (error) g_error_free(error);
    if (bus_) {
      action_subscription_ =
          g_dbus_connection_signal_subscribe(bus_, kBusName, kBusName, "ActionInvoked", kObjectPath, nullptr,
                                             G_DBUS_SIGNAL_FLAGS_NONE, on_action, this, nullptr);
    }
  }
  return bus_;
}

// Probes with a small method call; an error or no reply within 2000 ms counts as no service. The
// flags leave auto-start on, so the bus may launch a service in answer.
bool NotificationService::service_running() {
  GDBusConnection* connection = bus();
  if (!connection) return false;
  GVariant* reply = g_dbus_connection_call_sync(connection, kBusName, kObjectPath, kBusName, "GetServerInformation",
                                                nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
  if (!reply) return false;
  g_variant_unref(reply);
  return true;
}

void NotificationService::on_action(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                                    GVariant* parameters, gpointer data) {
  auto* self = static_cast<NotificationService*>(data);
  guint32 id = 0;
  const gchar* action = nullptr;
  // The & in the format borrows the string from parameters, so action must not be freed or kept
  // past this callback.
  g_variant_get(parameters, "(u&s)", &id, &action);
  {
    std::lock_guard lock(self->mutex_);
    if (!self->shown_.count(id)) return;  // another program's notification
  }
  // Emitted after the lock is released, so a handler that comes back into this service can take
  // the mutex.
  self->app_->events().emit(kNotificationClickedEvent, {{"id", id}, {"action", action ? action : ""}});
}

nlohmann::json NotificationService::notify(const framework::ServiceCall& call) {
  // The fields may sit under options or directly in the args; args that are not a map fail the
  // check below.
  const nlohmann::json options = call.args.contains("options") ? call.args["options"] : call.args;
  if (!options.is_object())
    throw framework::CommandError("invalid args `options` for command `" + call.key() + "`: expected a map");
  const std::string title = text_field(options, "title");
  const std::string body = text_field(options, "body");
  const std::string app_name = app_ ? app_->config().identity.product_name : "Vornhal";
  GDBusConnection* connection = bus();
  if (!connection) throw framework::CommandError(kNoNotificationService);
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  // Actions go out as pairs of key and label; "default" is the key that comes back in the signal
  // and then in the page event.
  g_variant_builder_add(&actions, "s", "default");
  g_variant_builder_add(&actions, "s", "Open");
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      connection, kBusName, kObjectPath, kBusName, "Notify",
      g_variant_new("(susssasa{sv}i)", app_name.c_str(), 0u, "", title.c_str(), body.c_str(), &actions, &hints, -1),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
  if (!reply) {
    if (error) g_error_free(error);
    throw framework::CommandError(kNoNotificationService);
  }
  guint32 id = 0;
  g_variant_get(reply, "(u)", &id);
  g_variant_unref(reply);
  std::lock_guard lock(mutex_);
  shown_.insert(id);
  return nullptr;
}

void NotificationService::close(std::uint32_t id) {
  if (GDBusConnection* connection = bus()) {
    GVariant* reply =
        g_dbus_connection_call_sync(connection, kBusName, kObjectPath, kBusName, "CloseNotification",
                                    g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
  }
}

void NotificationService::handle(framework::ServiceCall& call, framework::Responder responder) {
  const std::string& op = call.operation;
  if (op == "is_permission_granted") return responder.resolve(service_running());
  if (op == "request_permission" || op == "permission_state" || op == "check_permissions") {
    const std::string state = service_running() ? "granted" : "denied";
    // Only check_permissions wraps the state, as {"display": "granted"}; the other two answer the
    // bare string.
    return responder.resolve(op == "check_permissions" ? nlohmann::json{{"display", state}} : nlohmann::json(state));
  }
  if (op == "notify" || op == "show") return responder.resolve(notify(call));
  if (op == "get_active" || op == "get_pending" || op == "list_channels") {
    return responder.resolve(nlohmann::json::array());
  }
  if (op == "remove_active" || op == "cancel") {
    std::set<std::uint32_t> ids;
    {
      std::lock_guard lock(mutex_);
      // Swapping the set out lets the blocking close calls run without the lock; a late click on
      // one of these ids is then ignored by on_action.
      ids.swap(shown_);
    }
    for (auto id : ids) close(id);
    return responder.resolve(nullptr);
  }
  if (op == "register_listener" || op == "register_action_types" || op == "create_channel" || op == "delete_channel" ||
      op == "batch") {
    throw framework::CommandError("plugin:notification|" + op + " is not supported on this desktop");
  }
  throw framework::unknown_operation(call);
}

}  // namespace vornhal::services
