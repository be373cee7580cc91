type SavePicker = (options: {
  suggestedName?: string;
  types?: { description: string; accept: Record<string, string[]> }[];
}) => Promise<{ createWritable: () => Promise<{ write: (data: Blob) => Promise<void>; close: () => Promise<void> }> }>;

const LINK_LIFETIME_MS = 60_000;

function extensionOf(name: string): string | null {
  const dot = name.lastIndexOf(".");
  return dot > 0 && dot < name.length - 1 ? name.slice(dot) : null;
}

function downloadThroughLink(blob: Blob, suggestedName: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = suggestedName;
  link.style.display = "none";
  document.body.appendChild(link);
  link.click();
  setTimeout(() => {
    link.remove();
    URL.revokeObjectURL(url);
  }, LINK_LIFETIME_MS);
}

/** Saves a blob through the browser's save-file picker, else through a download link. */
export async function saveFile(blob: Blob, suggestedName: string, mimeType?: string): Promise<void> {
  const typed = mimeType && blob.type !== mimeType ? new Blob([blob], { type: mimeType }) : blob;
  const picker = (window as unknown as { showSaveFilePicker?: SavePicker }).showSaveFilePicker;
  if (typeof picker === "function") {
    const extension = extensionOf(suggestedName);
    try {
      const handle = await picker.call(window, {
        suggestedName,
        types: mimeType && extension ? [{ description: "File", accept: { [mimeType]: [extension] } }] : undefined,
      });
      const writable = await handle.createWritable();
      await writable.write(typed);
      await writable.close();
      return;
    } catch (error) {
      if (error instanceof DOMException && error.name === "AbortError") return;
      // Any other failure of the picker falls back to the download link.
    }
  }
  downloadThroughLink(typed, suggestedName);
}
