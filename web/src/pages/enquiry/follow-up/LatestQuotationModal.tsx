import { useEffect, useState } from "react";
import { MailQueueCard } from "@/shared/followUp";
import { CloseFooter } from "@/shared/kit";
import { fetchLatestQuotation, type QueueItem } from "./followUpRequests";
import { quotationQueueFiles } from "./queueFiles";

type LatestState = { status: "loading" } | { status: "failed" } | { status: "ready"; item: QueueItem | null };

const quotationFiles = { calls: quotationQueueFiles, pdfName: "Quotation.pdf", pdfLabel: "Quotation PDF" };

/** The last quotation delivered for an enquiry, with its PDF and attachments. */
export function LatestQuotationModal({ enquiryId, onClose }: { enquiryId: string; onClose: () => void }) {
  const [state, setState] = useState<LatestState>({ status: "loading" });
  useEffect(() => {
    let live = true;
    void fetchLatestQuotation(enquiryId).then((result) => live && setState(result.ok ? { status: "ready", item: result.item } : { status: "failed" }));
    return () => {
      live = false;
    };
  }, [enquiryId]);

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Latest Quotation</h2>
      {state.status === "loading" ? <p className="text-sm text-muted">Loading…</p> : null}
      {state.status === "failed" ? <p className="text-sm text-danger">Failed to load latest quotation.</p> : null}
      {state.status === "ready" && !state.item ? <p className="text-sm text-muted">No successful quotation has been sent for this enquiry yet.</p> : null}
      {state.status === "ready" && state.item ? <MailQueueCard item={state.item} showCc files={quotationFiles} /> : null}
      <CloseFooter onClose={onClose} />
    </div>
  );
}
