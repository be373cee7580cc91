import { initOsNotifications, registerNotificationSessionHooks } from "@/core/notifications";

/** While the entry module loads: notifications follow the session, and the desktop shell sets up OS notifications. */
export function startDesktopNotifications(): void {
  registerNotificationSessionHooks();
  void initOsNotifications();
}
