import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { TextField } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";
import { closeEnquiry } from "../enquiryRequests";

export type CloseEnquiryDialogProps = { eventId: string; res: ModalResolve<boolean> };

/** "Close enquiry?": stops quotes and cancels the open vendors; resolves true once closed. */
export function CloseEnquiryDialog({ eventId, res }: CloseEnquiryDialogProps) {
  const [reason, setReason] = useState("");
  const [busy, setBusy] = useState(false);
  const confirm = async () => {
    setBusy(true);
    const result = await closeEnquiry(eventId, reason);
    setBusy(false);
    if (!result.ok) return showToast(result.message, { variant: "danger" });
    showToast("Enquiry closed", { variant: "success" });
    res(true);
  };
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Close enquiry?</h2>
      <p className="text-sm text-muted">
        No further quotes will be accepted. All open vendor invitations will also be cancelled. You can undo this later via Reopen Enquiry.
      </p>
      <TextField label="Reason (optional)" rows={3} value={reason} onChange={setReason} placeholder="Why are you closing this RFQ?" />
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onPress={() => res(false)}>
          Go back
        </Button>
        <Button variant="danger" isLoading={busy} onPress={() => void confirm()}>
          Close enquiry
        </Button>
      </div>
    </div>
  );
}
