import { apiClient } from "@/core/service/apiClient";
import { notificationsStore } from "./notificationsStore";
import type { NotificationItem } from "./notificationTypes";

type Envelope<T> = { data?: T };

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** Loads the unread count, the latest notifications and the preferences after a session starts. */
export async function hydrateNotifications(): Promise<void> {
  try {
    const [count, list, prefs] = await Promise.all([
      apiClient.post<Envelope<{ count?: unknown }>>("/api/v1/notifications/unread-count", {}),
      apiClient.post<Envelope<{ items?: unknown }>>("/api/v1/notifications/list", { limit: 25 }),
      apiClient.post<Envelope<{ prefs?: unknown; catalogue?: unknown }>>("/api/v1/notifications/prefs/get", {}),
    ]);
    const store = notificationsStore.getState();
    const unread = count.data?.data?.count;
    if (typeof unread === "number") store.setUnreadCount(unread);
    const items = list.data?.data?.items;
    if (Array.isArray(items)) store.setRecent(items as NotificationItem[]);
    const storedPrefs = prefs.data?.data?.prefs;
    if (isObject(storedPrefs)) store.setPrefs(storedPrefs);
    const catalogue = prefs.data?.data?.catalogue;
    if (Array.isArray(catalogue)) store.setCatalogue(catalogue);
  } catch (error) {
    console.error("[notifications] hydration failed ::", error);
  }
}

/** Asks the service for the unread count again; a failure changes nothing. */
export async function refreshUnreadCount(): Promise<void> {
  try {
    const reply = await apiClient.post<Envelope<{ count?: unknown }>>("/api/v1/notifications/unread-count", {});
    const count = reply.data?.data?.count;
    if (typeof count === "number") notificationsStore.getState().setUnreadCount(count);
  } catch {
    // the count stays as it is
  }
}
