import { MAX_QUOTATION_ATTACHMENTS } from "@vornhal/model/records/sourcingStaffQuotation";
import { Paperclip, Upload, X } from "lucide-react";
import { useRef, useState } from "react";
import { mergeClassNames } from "@/core/theme";
import { formatFileSize } from "@/shared/format";
import { showToast } from "@/shared/kit";
import { useDragDropZone } from "@/shared/pageUtils";
import type { AttachedFile } from "./quotationFormState";
import { uploadQuotationFiles } from "./quotationRequests";
import { oversizedMessage, takeNewFiles } from "./takeNewFiles";

type QuotationAttachmentsProps = {
  files: readonly AttachedFile[];
  onAdded: (files: AttachedFile[]) => void;
  onRemove: (id: string) => void;
};

const uploadedText = (count: number) => `${count} file${count === 1 ? "" : "s"} uploaded`;

/** The quotation's files: the list with remove buttons, and a zone that takes dropped or chosen files. */
export function QuotationAttachments({ files, onAdded, onRemove }: QuotationAttachmentsProps) {
  const [uploading, setUploading] = useState(false);
  const inputRef = useRef<HTMLInputElement | null>(null);

  const add = async (chosen: File[]) => {
    const intake = takeNewFiles(chosen, files.length);
    if (intake.skipped.length > 0) showToast(oversizedMessage(intake.skipped), { variant: "danger" });
    if (intake.refusal) return void showToast(intake.refusal, { variant: "danger" });
    if (intake.upload.length === 0) return;
    setUploading(true);
    const outcome = await uploadQuotationFiles(intake.upload);
    setUploading(false);
    if (!outcome.ok) return void showToast(outcome.message, { variant: "danger" });
    onAdded(outcome.files);
    showToast(uploadedText(outcome.files.length), { variant: "success" });
  };

  const { dragging, zoneRef, handlers } = useDragDropZone({
    onFiles: (dropped) => void add(dropped),
    onSkipped: (_message, skipped) => showToast(oversizedMessage(skipped), { variant: "danger" }),
  });

  return (
    <section className="flex flex-col gap-2">
      <div className="flex items-center justify-between text-sm">
        <h3 className="font-medium">Attachments</h3>
        <span className="text-xs text-muted">{`${files.length} / ${MAX_QUOTATION_ATTACHMENTS} files`}</span>
      </div>
      {files.length > 0 ? (
        <ul className="flex flex-col gap-1">
          {files.map((file) => (
            <li key={file.id} className="flex items-center gap-2 rounded-lg border border-border px-3 py-1.5 text-sm">
              <Paperclip className="size-4 text-muted" aria-hidden />
              <span className="min-w-0 flex-1 truncate">{file.filename}</span>
              {file.size !== undefined ? <span className="text-xs text-muted">{formatFileSize(file.size)}</span> : null}
              <button type="button" aria-label={`Remove ${file.filename}`} className="text-muted hover:text-danger" onClick={() => onRemove(file.id)}>
                <X className="size-4" aria-hidden />
              </button>
            </li>
          ))}
        </ul>
      ) : null}
      <div
        ref={zoneRef}
        {...handlers}
        role="button"
        tabIndex={0}
        aria-disabled={uploading}
        onClick={() => !uploading && inputRef.current?.click()}
        onKeyDown={(event) => (event.key === "Enter" || event.key === " ") && !uploading && inputRef.current?.click()}
        className={mergeClassNames(
          "flex cursor-pointer flex-col items-center gap-1 rounded-xl border-2 border-dashed p-4 text-center text-sm",
          dragging ? "border-accent bg-accent/5" : "border-border",
        )}
      >
        <Upload className="size-5 text-muted" aria-hidden />
        <span className="font-medium">{uploading ? "Uploading…" : dragging ? "Drop files here" : "Click or drag files here"}</span>
        <span className="text-xs text-muted">Up to 50 MB per file</span>
      </div>
      <input
        ref={inputRef}
        type="file"
        multiple
        hidden
        aria-label="Attach files"
        onChange={(event) => {
          const chosen = Array.from(event.target.files ?? []);
          event.target.value = "";
          if (chosen.length > 0) void add(chosen);
        }}
      />
    </section>
  );
}
