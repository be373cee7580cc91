import { invokePlugin } from "../desktop/bridge";
import { hasBridgeInternals } from "../desktop/isDesktopShell";

/** The clipboard's text: the desktop clipboard in the shell, else the browser's; "" on any failure. */
export async function readClipboardText(): Promise<string> {
  try {
    if (hasBridgeInternals()) return (await invokePlugin<string | null>("clipboard-manager", "read_text")) ?? "";
    return await navigator.clipboard.readText();
  } catch (error) {
    console.warn("[contextMenu] clipboard read failed:", error);
    return "";
  }
}

/** Puts text on the clipboard; a failure is only logged. */
export async function writeClipboardText(text: string): Promise<void> {
  try {
    if (hasBridgeInternals()) await invokePlugin("clipboard-manager", "write_text", { text });
    else await navigator.clipboard.writeText(text);
  } catch (error) {
    console.warn("[contextMenu] clipboard write failed:", error);
  }
}
