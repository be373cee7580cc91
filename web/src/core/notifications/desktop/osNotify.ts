import { invokeBridge } from "./desktopBridge";
import { osNotificationState } from "./osNotificationState";
import { isWindowInView } from "./windowInView";

/** Sends an OS notification when the desktop window is out of view; nothing otherwise. */
export async function osNotify(title: string, description: string): Promise<void> {
  if (!osNotificationState.ready || !osNotificationState.granted) return;
  if (await isWindowInView()) return;
  try {
    await invokeBridge("plugin:notification|notify", {
      options: { title, body: description || "A New Notification" },
    });
  } catch (error) {
    console.error("Error sending notification:", error);
  }
}
