import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { TextField } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";
import { ClosingDateInput, useClosingDateField } from "@/features/sourcing";
import { reopenEnquiry } from "../enquiryRequests";

export type ReopenEnquiryDialogProps = { eventId: string; res: ModalResolve<boolean> };

/** "Reopen enquiry?" with a new closing date in the future; resolves true once reopened. */
export function ReopenEnquiryDialog({ eventId, res }: ReopenEnquiryDialogProps) {
  const closing = useClosingDateField("Pick a new closing date & time to reopen.");
  const [reason, setReason] = useState("");
  const [busy, setBusy] = useState(false);
  const confirm = async () => {
    const closingDate = closing.check();
    if (closingDate === undefined) return;
    setBusy(true);
    const result = await reopenEnquiry(eventId, closingDate, reason);
    setBusy(false);
    if (!result.ok) return showToast(result.message, { variant: "danger" });
    showToast("Enquiry reopened", { variant: "success" });
    res(true);
  };
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Reopen enquiry?</h2>
      <p className="text-sm text-muted">
        The enquiry returns to its pre-close status, and every vendor invitation that was cancelled by the most recent close is restored. Set a new
        closing date &amp; time — vendors can submit until then.
      </p>
      <ClosingDateInput label="New closing date" value={closing.value} error={closing.error} onChange={closing.onChange} />
      <TextField label="Reason (optional)" rows={3} value={reason} onChange={setReason} placeholder="Why are you reopening this RFQ?" />
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onPress={() => res(false)}>
          Go back
        </Button>
        <Button isLoading={busy} onPress={() => void confirm()}>
          Reopen enquiry
        </Button>
      </div>
    </div>
  );
}
