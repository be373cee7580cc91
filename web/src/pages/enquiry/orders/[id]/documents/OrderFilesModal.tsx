import type { ModalResolve } from "@/core/modals";
import { attachmentColumns, kilobytesOrMegabytesText, useAttachmentList, type AttachmentListRequests } from "@/features/masterRecords";
import { CloseFooter } from "@/shared/kit";
import { DataTable } from "@/shared/table";
import { fileIcon, type StoredFile } from "../../../shared/documents/documentFiles";
import { FileDropZone } from "@/shared/files";

export type OrderFilesModalProps = {
  orderId: string;
  title: string;
  subtitle: string;
  /** Shown in place of the table once the order is known to have no such files. */
  noFilesText: string;
  /** Without `remove` no "Remove" is offered; without `upload` no drop zone. */
  requests: AttachmentListRequests;
  res: ModalResolve;
};

/** One group of an order's files in a table: view each in the file viewer, and remove or add where allowed. */
export function OrderFilesModal({ orderId, title, subtitle, noFilesText, requests, res }: OrderFilesModalProps) {
  const { attachments, loading, uploading, confirmingId, setConfirmingId, view, remove, addFiles } = useAttachmentList({
    recordKey: orderId,
    requests,
    uploadedText: "Files uploaded",
    viewFailedText: "Failed to open file",
  });
  const columns = attachmentColumns<StoredFile>({
    icon: (file) => <span aria-hidden="true">{fileIcon(file.mimeType)}</span>,
    onView: (file) => void view(file),
    onRemove: requests.remove ? (file) => void remove(file) : undefined,
    removeQuestion: "Remove this file?",
    confirmingId,
    onConfirming: setConfirmingId,
    sizeText: kilobytesOrMegabytesText,
  });
  return (
    <div className="flex flex-col gap-4 p-6">
      <div>
        <h2 className="text-xl font-semibold">{title}</h2>
        <p className="text-sm text-muted">{subtitle}</p>
      </div>
      {!loading && attachments.length === 0 ? (
        <p className="text-sm text-muted">{noFilesText}</p>
      ) : (
        <DataTable
          columns={columns}
          data={attachments}
          keyExtractor={(file) => file._id}
          isLoading={loading && attachments.length === 0}
          skeletonRows={2}
          emptyMessage="No attachments found."
        />
      )}
      {requests.upload ? (
        <FileDropZone
          onFiles={(files) => void addFiles(files)}
          title="Drag & drop or browse"
          hint="Up to 50 MB per file"
          inputLabel="Add attachments"
          disabled={uploading}
        />
      ) : null}
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
