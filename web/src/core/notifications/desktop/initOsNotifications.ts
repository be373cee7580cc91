import { bringWindowToFront } from "./bringWindowToFront";
import { frameworkSaysDesktop, invokeBridge, listenToHostEvent } from "./desktopBridge";
import { openNotificationSettings, PERMISSION_ASKED_KEY } from "./notificationSettingsFile";
import { osNotificationState } from "./osNotificationState";

let started: Promise<void> | undefined;

/**
 * Desktop shell only, once per page: raises the window when an OS notification
 * is clicked, and asks the OS for permission to notify at most once per
 * installation (remembered in the settings file, even when refused).
 */
export function initOsNotifications(): Promise<void> {
  if (!frameworkSaysDesktop()) return Promise.resolve();
  started ??= setUp();
  return started;
}

async function setUp(): Promise<void> {
  try {
    await listenToHostEvent("notification-clicked", () => {
      console.info("Notification clicked - bringing window to front");
      void bringWindowToFront();
    });
    const settings = await openNotificationSettings();
    const asked = (await settings.get(PERMISSION_ASKED_KEY)) === true;
    let granted = (await invokeBridge<boolean>("plugin:notification|is_permission_granted")) === true;
    if (!granted && !asked) {
      const answer = await invokeBridge<string>("plugin:notification|request_permission");
      await settings.set(PERMISSION_ASKED_KEY, true);
      granted = answer === "granted";
      if (!granted) console.warn("Notification permission denied.");
    }
    osNotificationState.granted = granted;
    osNotificationState.ready = true;
  } catch (error) {
    console.error("[notifications] OS notification set-up failed:", error);
    osNotificationState.ready = false;
  }
}
