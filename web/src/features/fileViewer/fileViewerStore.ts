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

/** In a browser: the file opens in a new tab; markup that could run script is saved instead of rendered in this origin. */
function openInBrowserTab(source: FileViewerSource): void {
  if (viewKindOf(source) === "sandboxed") {
    const blob = sourceBlob(source);
    if (blob) {
      void saveFile(blob, sourceFilename(source) ?? "download", sourceMimeType(source));
      return;
    }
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
