import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { ChoiceField } from "@/shared/forms";
import { useSendingAccounts } from "@/features/followUp";
import { Button, showToast } from "@/shared/kit";
import { sendVendorFollowUp, type VendorDetail } from "./vendorDetailRequests";

export type SendFollowUpModalProps = { detail: VendorDetail; res: ModalResolve<boolean> };

/** "the contact person" or the contact's salutation and name. */
function contactWords(contact: VendorDetail["contactPerson"]): string {
  const name = [contact?.salutation, contact?.name].filter(Boolean).join(" ").trim();
  return name || "the contact person";
}

/** Asks for the sending account and queues one follow-up to this vendor. */
export function SendFollowUpModal({ detail, res }: SendFollowUpModalProps) {
  const { accountId, setAccountId, choices, noneAllowed, pickable } = useSendingAccounts("followupSupplier");
  const [busy, setBusy] = useState(false);

  const send = async () => {
    setBusy(true);
    const result = await sendVendorFollowUp(detail.invitation._id, accountId);
    setBusy(false);
    if (!result.ok) {
      showToast(result.message || "Failed to queue follow-up.", { variant: "danger" });
      return;
    }
    showToast("Follow-up queued successfully", { variant: "success" });
    res(true);
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Send Follow Up?</h2>
      <p className="text-sm">{`Do you want to send a follow up to ${contactWords(detail.contactPerson)} of ${detail.supplier?.name || "this vendor"}?`}</p>
      <ChoiceField label="Send from:" value={accountId} choices={choices} onChange={setAccountId} disabled={!pickable} />
      {noneAllowed ? <p className="text-sm text-danger">No account is allowed for vendor follow-ups. Ask an admin to configure the policy.</p> : null}
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onPress={() => res(false)}>
          Cancel
        </Button>
        <Button onPress={() => void send()} isLoading={busy} isDisabled={!accountId || busy}>
          Send
        </Button>
      </div>
    </div>
  );
}
