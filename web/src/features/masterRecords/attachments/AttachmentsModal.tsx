import { Eye, File, FileImage, FileSpreadsheet, FileText, FileType, Trash2, Upload } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import { mergeClassNames } from "@/core/theme";
import { fileViewer } from "@/features/fileViewer";
import { formatDateLong, MISSING } from "@/shared/format";
import { Button, CloseFooter, showToast } from "@/shared/kit";
import { useDragDropZone } from "@/shared/pageUtils";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { attachedBytes, megabytes, planUpload } from "./attachmentLimits";
import {
  downloadAttachment,
  listAttachments,
  removeAttachment,
  uploadAttachments,
  type Attachment,
  type AttachmentEntityType,
} from "./attachmentRequests";

export type AttachmentsModalProps = {
  entityType: AttachmentEntityType;
  entityId: string;
  onClose: () => void;
  readOnly?: boolean;
  /** A total for all files of the record, in MB. */
  overallLimitMB?: number;
};

function FileIcon({ file }: { file: Attachment }) {
  const type = (file.mimeType ?? "").toLowerCase();
  const name = file.filename.toLowerCase();
  const className = "size-4 shrink-0 text-muted";
  if (type.startsWith("image/")) return <FileImage className={className} aria-hidden="true" />;
  if (type === "application/pdf" || name.endsWith(".pdf")) return <FileText className={mergeClassNames(className, "text-danger")} aria-hidden="true" />;
  if (/spreadsheet|excel|csv/.test(type) || /\.(xlsx?|csv|ods)$/.test(name)) return <FileSpreadsheet className={mergeClassNames(className, "text-success")} aria-hidden="true" />;
  if (/word|officedocument\.wordprocessing|opendocument\.text/.test(type) || /\.(docx?|odt)$/.test(name))
    return <FileType className={mergeClassNames(className, "text-accent")} aria-hidden="true" />;
  return <File className={className} aria-hidden="true" />;
}

const sizeText = (size: number | undefined) => (typeof size === "number" && size >= 0 ? `${megabytes(size).toFixed(2)} MB` : MISSING);

/** Runs work under the global loader, showing its percent as the subtitle. */
async function withPercent<T>(title: string, work: (onPercent: (percent: number) => void) => Promise<T>): Promise<T> {
  const token = globalLoader.show(title, "0%");
  try {
    return await work((percent) => globalLoader.update(undefined, `${percent}%`));
  } finally {
    globalLoader.hide(token);
  }
}

/** "Documents": the files attached to one record, with view, upload and remove. */
export function AttachmentsModal({ entityType, entityId, onClose, readOnly = false, overallLimitMB }: AttachmentsModalProps) {
  const [attachments, setAttachments] = useState<Attachment[]>([]);
  const [loading, setLoading] = useState(true);
  const [confirmingId, setConfirmingId] = useState<string | null>(null);
  const inputRef = useRef<HTMLInputElement | null>(null);
  const attachmentsRef = useRef(attachments);
  attachmentsRef.current = attachments;

  const reload = useCallback(async () => {
    setLoading(true);
    const result = await listAttachments(entityType, entityId);
    setLoading(false);
    if (!result.ok) {
      showToast("Failed to load attachments", { variant: "danger" });
      return;
    }
    setAttachments(result.data);
  }, [entityType, entityId]);

  useEffect(() => {
    setAttachments([]);
    void reload();
  }, [reload]);

  const view = async (file: Attachment) => {
    try {
      const blob = await withPercent("Loading file...", (onPercent) => downloadAttachment(entityType, entityId, file._id, onPercent));
      fileViewer.getState().open({ type: "blob", data: blob, mimeType: file.mimeType || "application/octet-stream", filename: file.filename });
    } catch (error) {
      console.error("Failed to load file:", error);
      showToast("Failed to load file", { variant: "danger" });
    }
  };

  const remove = async (file: Attachment) => {
    setConfirmingId(null);
    const token = globalLoader.show("Removing...");
    try {
      const result = await removeAttachment(entityType, entityId, file._id);
      if (!result.ok) {
        showToast(result.message, { variant: "danger" });
        return;
      }
      setAttachments((list) => list.filter((other) => other._id !== file._id));
      showToast("Attachment removed", { variant: "success" });
    } finally {
      globalLoader.hide(token);
    }
  };

  const addFiles = useCallback(
    async (files: File[]) => {
      const plan = planUpload(files, attachmentsRef.current, overallLimitMB);
      if (plan.skippedText) showToast(plan.skippedText, { variant: "warning" });
      if (plan.refusal) showToast(plan.refusal, { variant: "danger" });
      if (plan.send.length === 0) return;
      const result = await withPercent("Uploading...", (onPercent) => uploadAttachments(entityType, entityId, plan.send, onPercent));
      if (!result.ok) {
        showToast(result.message, { variant: "danger" });
        return;
      }
      showToast("Files uploaded successfully", { variant: "success" });
      void reload();
    },
    [entityType, entityId, overallLimitMB, reload],
  );

  // Dropped files go through the same plan; the zone's own size split finds nothing left to skip.
  const { dragging, zoneRef, handlers } = useDragDropZone({ onFiles: (files) => void addFiles(files) });

  const usedMB = megabytes(attachedBytes(attachments));
  const nearLimit = overallLimitMB !== undefined && usedMB >= overallLimitMB * 0.8;

  const columns: ColumnDescriptor<Attachment>[] = [
    {
      key: "file",
      label: "File",
      render: (file) => (
        <span className="flex min-w-0 items-center gap-2">
          <FileIcon file={file} />
          <span className="truncate">{file.filename}</span>
        </span>
      ),
    },
    { key: "size", label: "Size", render: (file) => sizeText(file.size) },
    { key: "uploaded", label: "Uploaded", render: (file) => formatDateLong(file.createdAt) },
    { key: "by", label: "By", render: (file) => file.uploadedByName || MISSING },
    {
      key: "actions",
      label: "Actions",
      render: (file) => (
        <div className="relative flex items-center gap-2">
          <Button size="sm" variant="secondary" aria-label={`View ${file.filename}`} onPress={() => void view(file)}>
            <Eye className="size-4" aria-hidden="true" />
            View
          </Button>
          {readOnly ? null : (
            <Button size="sm" variant="danger-soft" aria-label={`Remove ${file.filename}`} onPress={() => setConfirmingId(file._id)}>
              <Trash2 className="size-4" aria-hidden="true" />
              Remove
            </Button>
          )}
          {confirmingId === file._id ? (
            <div role="alertdialog" aria-label="Remove this file?" className="absolute right-0 top-full z-10 mt-1 flex flex-col gap-2 rounded-xl border border-border bg-overlay p-3 shadow-lg">
              <p className="text-sm">Remove this file?</p>
              <div className="flex justify-end gap-2">
                <Button size="sm" variant="secondary" onPress={() => setConfirmingId(null)}>
                  Cancel
                </Button>
                <Button size="sm" variant="danger" onPress={() => void remove(file)}>
                  Remove
                </Button>
              </div>
            </div>
          ) : null}
        </div>
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center gap-3">
        <h2 className="text-xl font-semibold">Documents</h2>
        <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium" aria-label="Number of files">
          {attachments.length}
        </span>
        {overallLimitMB !== undefined && attachments.length > 0 ? (
          <span
            data-testid="attachments-usage"
            className={mergeClassNames("rounded-full px-2 py-0.5 text-xs font-medium", nearLimit ? "bg-danger/15 text-danger" : "bg-default")}
          >
            {usedMB.toFixed(1)} MB / {overallLimitMB} MB
          </span>
        ) : null}
      </div>
      <DataTable
        columns={columns}
        data={attachments}
        keyExtractor={(file) => file._id}
        isLoading={loading && attachments.length === 0}
        skeletonRows={2}
        emptyMessage="No documents attached. Click 'Add Files' to upload."
      />
      {readOnly ? null : (
        <div
          ref={zoneRef}
          {...handlers}
          data-testid="attachments-drop-zone"
          className={mergeClassNames(
            "flex flex-col items-center gap-1 rounded-xl border-2 border-dashed p-6 text-center text-sm",
            dragging ? "border-accent bg-accent/5" : "border-border",
          )}
        >
          <Upload className="size-5 text-muted" aria-hidden="true" />
          <button type="button" className="font-medium text-accent underline-offset-2 hover:underline" onClick={() => inputRef.current?.click()}>
            Drag & drop or browse
          </button>
          <span className="text-xs text-muted">
            Up to 50 MB per file{overallLimitMB !== undefined ? ` · ${overallLimitMB} MB total limit` : ""}
          </span>
          <input
            ref={inputRef}
            type="file"
            multiple
            hidden
            aria-label="Add Files"
            onChange={(event) => {
              const files = Array.from(event.target.files ?? []);
              // Cleared at once, so choosing the same file again still reports a change.
              event.target.value = "";
              if (files.length > 0) void addFiles(files);
            }}
          />
        </div>
      )}
      <CloseFooter onClose={onClose} />
    </div>
  );
}
