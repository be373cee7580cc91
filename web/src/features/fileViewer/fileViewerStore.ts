import { create } from "zustand";
import { detectDesktopShell } from "@/core/desktop";
import { saveFile } from "@/shared/kit/saveFile";
import { addressOf, sourceBlob, sourceFilename, sourceFrom, sourceMimeType, viewKindOf, type FileViewerSource } from "./fileSource";

type FileViewerState = {
  source: FileViewerSource | null;
  isOpen: boolean;
  open: (source: FileViewerSource) => void;
  close: () => void;
};

const TAB_ADDRESS_LIFETIME_MS = 60_000;

/** Kinds a browser tab shows by itself without running anything of the file in our origin. */
const TAB_SAFE_KINDS = new Set(["pdf", "image", "audio"]);

/** An address of another site; anything of our own origin (blob: addresses included) could run as our page. */
function isForeignWebAddress(address: string): boolean {
  try {
    const url = new URL(address, window.location.href);
    return (url.protocol === "http:" || url.protocol === "https:") && url.origin !== window.location.origin;
  } catch {
    return false;
  }
}

/** An address of our origin read into bytes, so its kind can be judged like any other file. */
async function fetchedSource(address: string, filename: string | undefined): Promise<FileViewerSource> {
  const data = await (await fetch(address)).blob();
  return { type: "blob", data, mimeType: data.type || "application/octet-stream", filename };
}

/**
 * In a browser: a PDF, an image or audio opens in a new tab, and an address of another site opens
 * there; anything else is saved, never rendered as a page of our origin.
 */
function openInBrowserTab(source: FileViewerSource): void {
  if (source.type === "url") {
    if (isForeignWebAddress(source.data)) {
      window.open(source.data, "_blank", "noopener,noreferrer");
      return;
    }
    void fetchedSource(source.data, source.filename)
      .then(openInBrowserTab)
      .catch((error: unknown) => console.error("Failed to open the file:", error));
    return;
  }
  if (!TAB_SAFE_KINDS.has(viewKindOf(source))) {
    const blob = sourceBlob(source);
    if (blob) void saveFile(blob, sourceFilename(source) ?? "download", sourceMimeType(source));
    return;
  }
  const { address, revoke } = addressOf(source);
  window.open(address, "_blank", "noopener,noreferrer");
  setTimeout(revoke, TAB_ADDRESS_LIFETIME_MS);
}

/** The file viewer: inside the desktop application it holds the source for `FileViewerHost`; elsewhere `open` opens a tab. */
export const fileViewer = create<FileViewerState>()((set) => ({
  source: null,
  isOpen: false,
  open: (source) => {
    if (!detectDesktopShell()) {
      openInBrowserTab(source);
      return;
    }
    set({ source, isOpen: true });
  },
  close: () => set({ source: null, isOpen: false }),
}));

/** Opens a File, a data URL, base64 text or an address in the viewer. */
export function openInFileViewer(input: File | string): void {
  fileViewer.getState().open(sourceFrom(input));
}
