import { isNotificationStateEvent } from "@vornhal/model/notifications";
import { refreshUnreadCount } from "./hydrateNotifications";
import { notificationsStore } from "./notificationsStore";
import type { NotificationItem, NotificationStateMessage } from "./notificationTypes";

export type NotificationEffects = {
  showToast: (item: NotificationItem) => void;
  osNotify: (title: string, description: string) => Promise<void> | void;
  refreshUnreadCount: () => Promise<void>;
};

const idList = (ids: unknown): string[] => (Array.isArray(ids) ? ids.filter((id): id is string => typeof id === "string") : []);

function applyStateMessage(message: NotificationStateMessage, effects: NotificationEffects): void {
  const store = notificationsStore.getState();
  const ids = idList(message.ids);
  if (message.action === "read") store.markRead(ids);
  else if (message.action === "unread") store.markUnread(ids);
  else if (message.action === "delete") {
    // Everything was deleted elsewhere: only the count is asked again; the list stays.
    if (ids.length === 0) void effects.refreshUnreadCount();
    else store.removeLocal(ids);
  }
}

async function announce(item: NotificationItem, effects: NotificationEffects): Promise<void> {
  if (item.mode === "enabled" || item.mode === "in-app") {
    try {
      effects.showToast(item);
    } catch (error) {
      console.error("[useNotifications] toast failed ::", error);
    }
  }
  if (item.mode === "enabled") {
    try {
      await effects.osNotify(item.message ?? "", item.description ?? "");
    } catch (error) {
      console.error("[useNotifications] os-notify failed ::", error);
    }
  }
}

/** Handles one pushed `notification` event: a state change or a new notification. */
export function createNotificationHandler(effects: NotificationEffects) {
  return (payload: unknown): void => {
    if (isNotificationStateEvent(payload)) {
      applyStateMessage(payload as unknown as NotificationStateMessage, effects);
      return;
    }
    if (typeof payload !== "object" || payload === null || typeof (payload as { _id?: unknown })._id !== "string") return;
    const item = payload as NotificationItem;
    void announce(item, effects);
    notificationsStore.getState().addIncoming(item);
  };
}

export const defaultRefreshUnreadCount = refreshUnreadCount;
