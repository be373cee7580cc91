import { useState } from "react";
import { formatFileSize, MISSING } from "@/shared/format";
import { CloseFooter } from "@/shared/kit";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { fileFormat, openReceiptFile } from "./receiptFiles";
import type { ReceiptFile } from "./receiptRequests";

type Props = { title: string; deliveryId: string; files: ReceiptFile[]; close: () => void };

/** A delivery's attachments or its order's PO documents, each opened in the file viewer. */
export function ReceiptFilesModal({ title, deliveryId, files, close }: Props) {
  const [opening, setOpening] = useState<string | null>(null);
  const view = async (file: ReceiptFile) => {
    setOpening(file._id);
    await openReceiptFile(deliveryId, file);
    setOpening(null);
  };
  const columns: ColumnDescriptor<ReceiptFile>[] = [
    { key: "name", label: "Name", render: (file) => file.filename || MISSING },
    { key: "format", label: "Format", render: (file) => fileFormat(file.filename) },
    { key: "size", label: "Size", render: (file) => (typeof file.size === "number" ? formatFileSize(file.size) : MISSING) },
    {
      key: "view",
      label: "View",
      render: (file) => (
        <button type="button" className="text-sm font-medium text-accent hover:underline" disabled={opening !== null} onClick={() => void view(file)}>
          {opening === file._id ? "Opening…" : "View"}
        </button>
      ),
    },
  ];
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-lg font-semibold">
        {title} ({files.length})
      </h2>
      {files.length === 0 ? (
        <p className="text-sm text-muted">No attachments uploaded.</p>
      ) : (
        <DataTable id="send-receipt-attachments-table" columns={columns} data={files} keyExtractor={(file) => file._id} />
      )}
      <CloseFooter onClose={close} />
    </div>
  );
}
