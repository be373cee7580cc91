import { Eye, Trash2 } from "lucide-react";
import type { ReactNode } from "react";
import { formatDateLong, MISSING } from "@/shared/format";
import { Button } from "@/shared/kit";
import type { ColumnDescriptor } from "@/shared/table";
import { megabytesText } from "./attachmentLimits";
import type { Attachment } from "./attachmentRequests";

export type AttachmentColumnsOptions<T extends Attachment> = {
  icon: (file: T) => ReactNode;
  onView: (file: T) => void;
  /** Without it no file can be removed. */
  onRemove?: (file: T) => void;
  /** The question of the small confirmation before a remove. */
  removeQuestion: string;
  /** The file whose remove is being confirmed. */
  confirmingId: string | null;
  onConfirming: (id: string | null) => void;
  /** How a size reads; MB with two decimals by default. */
  sizeText?: (size: number | undefined) => string;
};

/** The columns of a record's file table: "File", "Size", "Uploaded", "By" and "Actions" (view, and remove after a confirmation). */
export function attachmentColumns<T extends Attachment>({
  icon,
  onView,
  onRemove,
  removeQuestion,
  confirmingId,
  onConfirming,
  sizeText = megabytesText,
}: AttachmentColumnsOptions<T>): ColumnDescriptor<T>[] {
  return [
    {
      key: "file",
      label: "File",
      render: (file) => (
        <span className="flex min-w-0 items-center gap-2">
          {icon(file)}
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
          <Button size="sm" variant="secondary" aria-label={`View ${file.filename}`} onPress={() => onView(file)}>
            <Eye className="size-4" aria-hidden="true" />
            View
          </Button>
          {onRemove ? (
            <Button size="sm" variant="danger-soft" aria-label={`Remove ${file.filename}`} onPress={() => onConfirming(file._id)}>
              <Trash2 className="size-4" aria-hidden="true" />
              Remove
            </Button>
          ) : null}
          {onRemove && confirmingId === file._id ? (
            <div
              role="alertdialog"
              aria-label={removeQuestion}
              className="absolute right-0 top-full z-10 mt-1 flex flex-col gap-2 rounded-xl border border-border bg-overlay p-3 shadow-lg"
            >
              <p className="text-sm">{removeQuestion}</p>
              <div className="flex justify-end gap-2">
                <Button size="sm" variant="secondary" onPress={() => onConfirming(null)}>
                  Cancel
                </Button>
                <Button size="sm" variant="danger" onPress={() => onRemove(file)}>
                  Remove
                </Button>
              </div>
            </div>
          ) : null}
        </div>
      ),
    },
  ];
}
