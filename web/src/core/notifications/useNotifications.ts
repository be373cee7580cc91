import { useEffect } from "react";
import { registerSessionHooks, wsClient } from "@/core/session";
import { osNotify } from "./desktop/osNotify";
import { createNotificationHandler } from "./handleNotificationEvent";
import { hydrateNotifications, refreshUnreadCount } from "./hydrateNotifications";
import { notificationsStore } from "./notificationsStore";
import { showNotificationToast } from "./showNotificationToast";

export const NOTIFICATION_EVENT = "notification";

const handleNotification = createNotificationHandler({
  showToast: showNotificationToast,
  osNotify,
  refreshUnreadCount,
});

/** Subscribes the notification handler to the session socket; returns the unsubscribe. */
export function subscribeNotifications(): () => void {
  return wsClient.sub(NOTIFICATION_EVENT, handleNotification);
}

/** For a component that lives as long as the session: the handler stays subscribed while it is mounted. */
export function useNotifications(): void {
  useEffect(() => subscribeNotifications(), []);
}

let sessionHooksRegistered = false;

/**
 * Ties the notifications to the session gate: subscribed while the gate is
 * mounted, loaded after every `initMessage`, reset on every socket close.
 */
export function registerNotificationSessionHooks(): void {
  if (sessionHooksRegistered) return;
  sessionHooksRegistered = true;
  registerSessionHooks({
    onGateMount: subscribeNotifications,
    onSessionStarted: () => void hydrateNotifications(),
    onSocketClosed: () => notificationsStore.getState().reset(),
  });
}
