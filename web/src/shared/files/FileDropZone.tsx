import { Upload } from "lucide-react";
import { useRef } from "react";
import { mergeClassNames } from "@/core/theme";
import { useDragDropZone, type DragDropZoneOptions } from "@/shared/pageUtils";

export type FileDropZoneProps = {
  /** `fromInput` tells files chosen through the file input from dropped ones. */
  onFiles: (files: File[], fromInput: boolean) => void;
  /** Dropped files over 50 MB; a warning toast names them by default. */
  onSkipped?: DragDropZoneOptions["onSkipped"];
  /** The zone's main text, and the one shown while files are dragged over it. */
  title: string;
  draggingTitle?: string;
  hint: string;
  /** The accessible name of the hidden file input. */
  inputLabel: string;
  /** Takes no files while set (an upload is under way). */
  disabled?: boolean;
};

/** A zone that takes dropped files and opens the file chooser when clicked; the input is cleared after each choice. */
export function FileDropZone({ onFiles, onSkipped, title, draggingTitle = title, hint, inputLabel, disabled = false }: FileDropZoneProps) {
  const inputRef = useRef<HTMLInputElement | null>(null);
  const { dragging, zoneRef, handlers } = useDragDropZone({ onFiles: (files) => onFiles(files, false), onSkipped });
  return (
    <div
      ref={zoneRef}
      {...(disabled ? {} : handlers)}
      inert={disabled}
      aria-disabled={disabled || undefined}
      className={mergeClassNames(
        "flex flex-col items-center gap-1 rounded-xl border-2 border-dashed p-5 text-center text-sm",
        dragging ? "border-accent bg-accent/5" : "border-border",
        disabled && "opacity-50",
      )}
    >
      <Upload className="size-5 text-muted" aria-hidden="true" />
      <button type="button" className="font-medium text-accent underline-offset-2 hover:underline" onClick={() => inputRef.current?.click()}>
        {dragging ? draggingTitle : title}
      </button>
      <span className="text-xs text-muted">{hint}</span>
      <input
        ref={inputRef}
        type="file"
        multiple
        hidden
        aria-label={inputLabel}
        onChange={(event) => {
          const files = Array.from(event.target.files ?? []);
          event.target.value = "";
          if (files.length > 0) onFiles(files, true);
        }}
      />
    </div>
  );
}
