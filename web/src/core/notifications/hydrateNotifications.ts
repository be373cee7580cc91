import { notificationListRequest, notificationPrefsRequest, unreadNotificationCountRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service/sendRequest";
import { notificationsStore } from "./notificationsStore";

/** Loads the unread count, the latest notifications and the preferences after a session starts. */
export async function hydrateNotifications(): Promise<void> {
  const [count, list, prefs] = await Promise.all([
    sendRequest(unreadNotificationCountRequest, {}),
    sendRequest(notificationListRequest, { limit: 25 }),
    sendRequest(notificationPrefsRequest, {}),
  ]);
  const store = notificationsStore.getState();
  if (count.ok) store.setUnreadCount(count.data.count);
  if (list.ok) store.setRecent(list.data.items);
  if (prefs.ok) {
    store.setPrefs(prefs.data.prefs);
    store.setCatalogue(prefs.data.catalogue);
  }
  const failed = [count, list, prefs].find((result) => !result.ok);
  if (failed && !failed.ok) console.error("[notifications] hydration failed ::", failed.message);
}

/** Asks the service for the unread count again; a failure changes nothing. */
export async function refreshUnreadCount(): Promise<void> {
  const reply = await sendRequest(unreadNotificationCountRequest, {});
  if (reply.ok) notificationsStore.getState().setUnreadCount(reply.data.count);
}
