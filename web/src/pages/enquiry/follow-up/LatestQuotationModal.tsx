import { useEffect, useState } from "react";
import { fileIcon } from "@/shared/format";
import { Button, CloseFooter } from "@/shared/kit";
import { fetchLatestQuotation, type QueueFile, type QueueItem } from "./followUpRequests";
import { QueueItemSummary } from "./QueueItemParts";
import { downloadQueueFile, viewQueueFile } from "./queueFiles";
import { queueFileSize } from "./queueItemTexts";

type LatestState = { status: "loading" } | { status: "failed" } | { status: "ready"; item: QueueItem | null };


function FileRow({ queueId, file, name, detail, icon }: { queueId: string; file: QueueFile; name: string; detail: string; icon: string }) {
  const ref = { queueId, fileId: file._id, filename: name, mimeType: file.mimeType };
  return (
    <div className="flex items-center gap-3 rounded-lg border border-border px-3 py-2 text-sm">
      <span aria-hidden>{icon}</span>
      <div className="flex min-w-0 flex-1 flex-col">
        <span className="truncate font-medium">{name}</span>
        <span className="text-xs text-muted">{detail}</span>
      </div>
      <Button variant="secondary" onPress={() => void viewQueueFile(ref)}>
        View
      </Button>
      <Button variant="secondary" onPress={() => void downloadQueueFile(ref)}>
        Download
      </Button>
    </div>
  );
}

function QuotationCard({ item }: { item: QueueItem }) {
  const attachments = item.attachments ?? [];
  return (
    <div className="flex flex-col gap-3 rounded-xl border border-border p-3">
      <QueueItemSummary item={item} showCc />
      {item.pdfFileId ? (
        <FileRow
          queueId={item._id}
          file={item.pdfFileId}
          name={item.pdfFileId.filename || "Quotation.pdf"}
          detail={`Quotation PDF · ${queueFileSize(item.pdfFileId.size)}`}
          icon="📄"
        />
      ) : null}
      <p className="text-sm font-medium">{`Attachments (${attachments.length})`}</p>
      {attachments.map((file) => (
        <FileRow key={file._id} queueId={item._id} file={file} name={file.filename || "attachment"} detail={queueFileSize(file.size)} icon={fileIcon(file.mimeType)} />
      ))}
    </div>
  );
}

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
      {state.status === "ready" && state.item ? <QuotationCard item={state.item} /> : null}
      <CloseFooter onClose={onClose} />
    </div>
  );
}
