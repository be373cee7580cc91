import type { ModalResolve } from "@/core/modals";
import { formatFileSize } from "@/shared/format";
import { Button, CloseFooter } from "@/shared/kit";
import type { OpenPoFile, PoDocument, PoDocumentSource } from "./poDocuments";
import { showPoFile } from "./poFiles";

/** The documents of the customer's purchase order, each with "View". */
export function PoFilesModal({
  source,
  parentId,
  documents,
  openFile,
  res,
}: {
  source: PoDocumentSource;
  parentId: string;
  documents: PoDocument[];
  openFile: OpenPoFile;
  res: ModalResolve;
}) {
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-lg font-semibold">PO Documents</h2>
      <ul className="flex flex-col divide-y divide-border">
        {documents.map((document) => (
          <li key={document._id} className="flex items-center justify-between gap-3 py-2">
            <span className="min-w-0">
              <span className="block truncate text-sm font-medium">{document.filename}</span>
              <span className="text-xs text-muted">{typeof document.size === "number" ? formatFileSize(document.size) : ""}</span>
            </span>
            <Button
              size="sm"
              variant="secondary"
              aria-label={`View ${document.filename}`}
              onPress={() => void showPoFile(source, parentId, document, openFile)}
            >
              View
            </Button>
          </li>
        ))}
      </ul>
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
