import { showToast } from "./showToast";

/** Writes the text to the clipboard and confirms it with a toast. */
export async function copyWithToast(text: string): Promise<void> {
  if (!text) return;
  try {
    await navigator.clipboard.writeText(text);
    showToast("Copied to clipboard", { variant: "success" });
  } catch {
    showToast("Could not copy to the clipboard", { variant: "danger" });
  }
}
