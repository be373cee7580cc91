import { invokeBridge } from "./desktopBridge";

export const NOTIFICATION_SETTINGS_FILE = "notificationSettings.json";
export const PERMISSION_ASKED_KEY = "notification_permission_asked";

/** The desktop store file of the notification settings (saved by the host shortly after each change). */
export async function openNotificationSettings() {
  const rid = await invokeBridge<number>("plugin:store|load", {
    path: NOTIFICATION_SETTINGS_FILE,
    options: { autoSave: true },
  });
  return {
    async get(key: string): Promise<unknown> {
      const found = await invokeBridge<[unknown, boolean] | null>("plugin:store|get", { rid, key });
      return Array.isArray(found) && found[1] ? found[0] : undefined;
    },
    async set(key: string, value: unknown): Promise<void> {
      await invokeBridge("plugin:store|set", { rid, key, value });
    },
  };
}
