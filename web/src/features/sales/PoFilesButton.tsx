import { useState } from "react";
import { showModalImperative } from "@/core/modals";
import { MISSING } from "@/shared/format";
import { showToast } from "@/shared/kit";
import type { OpenPoFile, PoDocumentSource } from "./poDocuments";
import { listPoFiles, showPoFile } from "./poFiles";
import { PoFilesModal } from "./PoFilesModal";

/** Lists the PO's documents: one opens at once, several in a list. */
async function showPoFiles(source: PoDocumentSource, parentId: string, openFile: OpenPoFile): Promise<void> {
  let documents;
  try {
    documents = await listPoFiles(source, parentId);
  } catch (error) {
    console.error("Could not list the PO documents:", error);
    showToast("Could not load files.", { variant: "danger" });
    return;
  }
  if (documents.length === 0) showToast("No files found.", { variant: "warning" });
  else if (documents.length === 1) await showPoFile(source, parentId, documents[0]!, openFile);
  else
    await showModalImperative((res) => <PoFilesModal source={source} parentId={parentId} openFile={openFile} documents={documents} res={res} />, {
      size: "lg",
    });
}

/** The "Attachments" value of the purchase order: what it holds, and a button to see it. */
export function PoFilesButton({
  source,
  parentId,
  documentCount,
  openFile,
}: {
  source: PoDocumentSource;
  parentId: string;
  documentCount: number;
  openFile: OpenPoFile;
}) {
  const [listing, setListing] = useState(false);
  if (documentCount === 0) return <>{MISSING}</>;
  const onPress = async () => {
    setListing(true);
    try {
      await showPoFiles(source, parentId, openFile);
    } finally {
      setListing(false);
    }
  };
  return (
    <button
      type="button"
      className="text-sm font-medium text-accent hover:underline disabled:opacity-60"
      disabled={listing}
      onClick={() => void onPress()}
    >
      {listing ? "Loading…" : documentCount === 1 ? "View file" : `View all (${documentCount})`}
    </button>
  );
}
