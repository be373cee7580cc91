import { useCallback, useEffect, useState } from "react";
import { CenteredLoader, type ModalResolve } from "@/core/modals";
import { CloseFooter } from "@/shared/kit/CloseFooter";
import { showToast } from "@/shared/kit/showToast";
import { useLatestCall } from "@/shared/pageUtils/useLatestCall";
import { PoSendHistoryEntry } from "./poSendHistoryEntry";
import { fetchPoSendHistory, retryPoMail, type PoSendEntry } from "./poSendHistoryRequests";

export type PurchaseOrderSendHistoryProps = { purchaseOrderId: string; res: ModalResolve };

/** Every queued mail of a purchase order with its outcome, its files, and a retry for a failed one. */
export function PurchaseOrderSendHistory({ purchaseOrderId, res }: PurchaseOrderSendHistoryProps) {
  const [entries, setEntries] = useState<PoSendEntry[] | null>(null);
  const beginCall = useLatestCall();

  const load = useCallback(async () => {
    const isLatest = beginCall();
    const read = await fetchPoSendHistory(purchaseOrderId);
    if (!isLatest()) return;
    if ("failed" in read) showToast(read.failed, { variant: "danger" });
    setEntries("entries" in read ? read.entries : []);
  }, [purchaseOrderId, beginCall]);

  useEffect(() => {
    setEntries(null);
    void load();
  }, [load]);

  const retry = async (entry: PoSendEntry) => {
    const refusal = await retryPoMail(entry._id);
    if (refusal) {
      showToast(refusal, { variant: "danger" });
      return;
    }
    showToast("Retry queued.", { variant: "success" });
    await load();
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">PO Send History</h2>
      {entries === null ? <CenteredLoader message="Loading send history…" /> : null}
      {entries?.length === 0 ? <p className="text-sm text-muted">No send attempts yet.</p> : null}
      {entries?.length ? (
        <ul className="flex flex-col gap-3">
          {entries.map((entry) => (
            <PoSendHistoryEntry key={entry._id} entry={entry} onRetry={(failed) => void retry(failed)} />
          ))}
        </ul>
      ) : null}
      <CloseFooter onClose={() => res(undefined)} />
    </div>
  );
}
