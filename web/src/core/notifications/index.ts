export { notificationsStore, RECENT_LIMIT } from "./notificationsStore";
export { notificationLinkKinds, notificationRoute } from "./notificationRoute";
export { useNotifications, registerNotificationSessionHooks, NOTIFICATION_EVENT } from "./useNotifications";
export { initOsNotifications } from "./desktop/initOsNotifications";
export { osNotify } from "./desktop/osNotify";
export type { NotificationItem, NotificationLink } from "./notificationTypes";
