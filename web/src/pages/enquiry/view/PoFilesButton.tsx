import { useState } from "react";
import { showModalImperative } from "@/core/modals";
import { MISSING } from "@/shared/format";
import { showToast } from "@/shared/kit";
import { listPoDocuments } from "./enquiryViewRequests";
import { openPoDocument } from "./openPoDocument";
import { PoDocumentsModal } from "./PoDocumentsModal";

/** Lists the PO's documents: one opens at once, several in a list. */
async function showPoDocuments(enquiryId: string): Promise<void> {
  let documents;
  try {
    documents = await listPoDocuments(enquiryId);
  } catch (error) {
    console.error("Could not list the PO documents:", error);
    showToast("Could not load files.", { variant: "danger" });
    return;
  }
  if (documents.length === 0) showToast("No files found.", { variant: "warning" });
  else if (documents.length === 1) await openPoDocument(enquiryId, documents[0]!);
  else await showModalImperative((res) => <PoDocumentsModal enquiryId={enquiryId} documents={documents} res={res} />, { size: "lg" });
}

/** The "Attachments" value of the purchase order: what it holds, and a button to see it. */
export function PoFilesButton({ enquiryId, documentCount }: { enquiryId: string; documentCount: number }) {
  const [listing, setListing] = useState(false);
  if (documentCount === 0) return <>{MISSING}</>;
  const onPress = async () => {
    setListing(true);
    try {
      await showPoDocuments(enquiryId);
    } finally {
      setListing(false);
    }
  };
  return (
    <button type="button" className="text-sm font-medium text-accent hover:underline disabled:opacity-60" disabled={listing} onClick={() => void onPress()}>
      {listing ? "Loading…" : documentCount === 1 ? "View file" : `View all (${documentCount})`}
    </button>
  );
}
