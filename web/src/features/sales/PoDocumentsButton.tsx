import { FileText } from "lucide-react";
import { useModal, type ModalResolve } from "@/core/modals";
import { readServiceError } from "@/core/service/serviceReply";
import { formatFileSize } from "@/shared/format";
import { Button, showToast } from "@/shared/kit";
import { listPoDocuments, streamPoDocument, type OpenPoFile, type PoDocument, type PoDocumentSource } from "./poDocuments";

export type PoDocumentsButtonProps = {
  source: PoDocumentSource;
  parentId: string;
  poDocumentIds: readonly string[] | null | undefined;
  /** Shows a document; the caller hands it to the file viewer. */
  openFile: OpenPoFile;
};

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

async function openDocument(openFile: OpenPoFile, source: PoDocumentSource, parentId: string, doc: PoDocument) {
  try {
    const blob = await streamPoDocument(source, parentId, doc._id);
    openFile({ data: blob, mimeType: doc.mimeType || blob.type, filename: doc.filename });
  } catch (error) {
    const failure = readServiceError(error, "Failed to open PO document.");
    showToast(failure.message, { variant: "danger" });
  }
}

function PickPoDocument({ docs, onOpen, resolve }: { docs: PoDocument[]; onOpen: (doc: PoDocument) => void; resolve: ModalResolve }) {
  return (
    <div className="flex flex-col gap-3 p-4">
      <h2 className="text-lg font-semibold">Pick a PO document</h2>
      <ul className="flex flex-col gap-2">
        {docs.map((doc) => (
          <li key={doc._id} className="flex items-center justify-between gap-2">
            <span>
              {doc.filename} <span className="text-xs text-muted">({formatFileSize(doc.size ?? 0)})</span>
            </span>
            <Button size="sm" onPress={() => onOpen(doc)}>
              Open
            </Button>
          </li>
        ))}
      </ul>
      <Button variant="secondary" onPress={() => resolve()}>
        Close
      </Button>
    </div>
  );
}

/** "View PO": the customer's purchase-order documents of an order or an enquiry, shown in the file viewer only. */
export function PoDocumentsButton({ source, parentId, poDocumentIds, openFile }: PoDocumentsButtonProps) {
  const { showModal } = useModal();
  if (!poDocumentIds || poDocumentIds.length === 0) return null;
  const view = async () => {
    let docs: PoDocument[];
    try {
      docs = await listPoDocuments(source, parentId);
    } catch (error) {
      showToast(messageOf(error, "Failed to load PO documents."), { variant: "danger" });
      return;
    }
    if (docs.length === 0) showToast("No PO documents available.", { variant: "warning" });
    else if (docs.length === 1) await openDocument(openFile, source, parentId, docs[0]!);
    else
      void showModal(
        (resolve) => <PickPoDocument docs={docs} resolve={resolve} onOpen={(doc) => void openDocument(openFile, source, parentId, doc)} />,
        { size: "sm" },
      );
  };
  return (
    <Button size="sm" variant="secondary" onPress={() => void view()}>
      <FileText className="size-4" aria-hidden />
      View PO
    </Button>
  );
}
