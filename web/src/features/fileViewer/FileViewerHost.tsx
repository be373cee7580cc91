import { useEffect } from "react";
import { useModal } from "@/core/modals";
import { saveFile } from "@/shared/kit/saveFile";
import { addressOf, sourceBlob, sourceFilename, sourceMimeType, viewKindOf } from "./fileSource";
import { fileViewer } from "./fileViewerStore";
import { FileView } from "./FileViews";

/** Mounted once in the application: shows the viewer's source in a modal, and closes the store when the modal closes. */
export function FileViewerHost() {
  const { showModal } = useModal();
  const source = fileViewer((state) => state.source);
  const isOpen = fileViewer((state) => state.isOpen);

  useEffect(() => {
    if (!isOpen || !source) return;
    const kind = viewKindOf(source);
    const filename = sourceFilename(source);
    const mimeType = sourceMimeType(source);
    const closeIfCurrent = () => {
      if (fileViewer.getState().source === source) fileViewer.getState().close();
    };

    // A type without a safe view of its own is never rendered: it is saved.
    const otherBlob = kind === "other" ? sourceBlob(source) : undefined;
    if (otherBlob) {
      void saveFile(otherBlob, filename ?? "download", mimeType);
      closeIfCurrent();
      return;
    }

    const { address, revoke } = addressOf(source);
    const blob = kind === "sandboxed" ? sourceBlob(source) : undefined;
    let dismiss: (() => void) | null = null;
    let settled = false;
    void showModal(
      (resolve) => {
        dismiss = () => resolve();
        return <FileView kind={kind} address={address} filename={filename} blob={blob} mimeType={mimeType} />;
      },
      { size: kind === "audio" ? "md" : "full", closeOnBackdropClick: false, closeOnEsc: true },
    ).finally(() => {
      settled = true;
      revoke();
      closeIfCurrent();
    });
    return () => {
      if (!settled) dismiss?.();
    };
  }, [isOpen, source, showModal]);

  return null;
}
