import { useCallback, useMemo, useRef, useState, type DragEvent } from "react";
import { showToast } from "@/shared/kit";

/** Largest file a drop zone passes on. */
export const MAX_UPLOAD_BYTES = 50 * 1024 * 1024;
export const OVERSIZED_FILES_TEXT = "Max size per file is 50 MB. Skipped: ";

export type DragDropZoneOptions = {
  onFiles: (files: File[]) => void;
  /** Told about dropped files over 50 MB, which are not passed on; by default a warning toast names them. */
  onSkipped?: (message: string, skipped: File[]) => void;
};

/** Splits dropped files into those within the size limit and those over it. */
export function partitionBySize(files: File[], maxBytes = MAX_UPLOAD_BYTES) {
  const accepted: File[] = [];
  const skipped: File[] = [];
  for (const file of files) (file.size > maxBytes ? skipped : accepted).push(file);
  return { accepted, skipped };
}

const warnSkipped = (message: string) => {
  showToast(message, { variant: "warning" });
};

/** The drop-zone state and handlers for an element that takes dropped files. */
export function useDragDropZone<T extends HTMLElement = HTMLDivElement>({ onFiles, onSkipped = warnSkipped }: DragDropZoneOptions) {
  const [dragging, setDragging] = useState(false);
  const zoneRef = useRef<T | null>(null);

  const onDragEnter = useCallback((event: DragEvent) => {
    event.preventDefault();
    setDragging(true);
  }, []);

  const onDragOver = useCallback((event: DragEvent) => {
    event.preventDefault();
  }, []);

  const onDragLeave = useCallback((event: DragEvent) => {
    const next = event.relatedTarget;
    if (next instanceof Node && zoneRef.current?.contains(next)) return;
    setDragging(false);
  }, []);

  const onDrop = useCallback(
    (event: DragEvent) => {
      event.preventDefault();
      setDragging(false);
      const files = Array.from(event.dataTransfer?.files ?? []);
      if (files.length === 0) return;
      const { accepted, skipped } = partitionBySize(files);
      if (skipped.length > 0) onSkipped(OVERSIZED_FILES_TEXT + skipped.map((file) => file.name).join(", "), skipped);
      if (accepted.length > 0) onFiles(accepted);
    },
    [onFiles, onSkipped],
  );

  const handlers = useMemo(() => ({ onDragEnter, onDragOver, onDragLeave, onDrop }), [onDragEnter, onDragOver, onDragLeave, onDrop]);
  return { dragging, zoneRef, handlers };
}
