import { File, FileImage, FileSpreadsheet, FileText, FileType, Upload } from "lucide-react";
import { useRef } from "react";
import { mergeClassNames } from "@/core/theme";
import { formatByteSize } from "@/shared/format";
import { CloseFooter, ToneText } from "@/shared/kit";
import { useDragDropZone } from "@/shared/pageUtils";
import { DataTable } from "@/shared/table";
import { attachmentColumns } from "./attachmentColumns";
import { attachedBytes, megabytes } from "./attachmentLimits";
import {
  downloadAttachment,
  listAttachments,
  removeAttachment,
  uploadAttachments,
  type Attachment,
  type AttachmentEntityType,
} from "./attachmentRequests";
import { useAttachmentList, type AttachmentListRequests } from "./useAttachmentList";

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
  if (type === "application/pdf" || name.endsWith(".pdf"))
    return <FileText className={mergeClassNames(className, "text-danger")} aria-hidden="true" />;
  if (/spreadsheet|excel|csv/.test(type) || /\.(xlsx?|csv|ods)$/.test(name))
    return <FileSpreadsheet className={mergeClassNames(className, "text-success")} aria-hidden="true" />;
  if (/word|officedocument\.wordprocessing|opendocument\.text/.test(type) || /\.(docx?|odt)$/.test(name))
    return <FileType className={mergeClassNames(className, "text-accent")} aria-hidden="true" />;
  return <File className={className} aria-hidden="true" />;
}

/** "Documents": the files attached to one record, with view, upload and remove. */
export function AttachmentsModal({ entityType, entityId, onClose, readOnly = false, overallLimitMB }: AttachmentsModalProps) {
  const requests: AttachmentListRequests = {
    list: () => listAttachments(entityType, entityId),
    download: (fileId, onPercent) => downloadAttachment(entityType, entityId, fileId, onPercent),
    remove: (fileId) => removeAttachment(entityType, entityId, fileId),
    upload: (files, onPercent) => uploadAttachments(entityType, entityId, files, onPercent),
  };
  const { attachments, loading, confirmingId, setConfirmingId, view, remove, addFiles } = useAttachmentList({
    recordKey: `${entityType}/${entityId}`,
    requests,
    overallLimitMB,
    uploadedText: "Files uploaded successfully",
  });
  const inputRef = useRef<HTMLInputElement | null>(null);

  // Dropped files go through the same plan; the zone's own size split finds nothing left to skip.
  const { dragging, zoneRef, handlers } = useDragDropZone({ onFiles: (files) => void addFiles(files) });

  const usedMB = megabytes(attachedBytes(attachments));
  const nearLimit = overallLimitMB !== undefined && usedMB >= overallLimitMB * 0.8;

  const columns = attachmentColumns<Attachment>({
    icon: (file) => <FileIcon file={file} />,
    onView: (file) => void view(file),
    onRemove: readOnly ? undefined : (file) => void remove(file),
    removeQuestion: "Remove this file?",
    confirmingId,
    onConfirming: setConfirmingId,
  });

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center gap-3">
        <h2 className="text-xl font-semibold">Documents</h2>
        <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium" aria-label="Number of files">
          {attachments.length}
        </span>
        {overallLimitMB !== undefined && attachments.length > 0 ? (
          <ToneText
            data-testid="attachments-usage"
            tone={nearLimit ? "danger" : null}
            className={mergeClassNames("rounded-full px-2 py-0.5 text-xs font-medium", nearLimit ? "bg-danger/15" : "bg-default")}
          >
            {formatByteSize(attachedBytes(attachments), { MB: 1 })} / {overallLimitMB} MB
          </ToneText>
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
          <span className="text-xs text-muted">Up to 50 MB per file{overallLimitMB !== undefined ? ` · ${overallLimitMB} MB total limit` : ""}</span>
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
