import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { ClosingDateDialog, type ClosingDateChoice } from "./ClosingDateDialog";
import type { CartView } from "@/features/sourcing";
import { releaseCart, saveClosingDate } from "./cartRequests";
import { counted, defaultClosingDate, sentMessage } from "./cartSendRules";

const EDIT_TEXT =
  "After this date, vendors can no longer submit quotations via the emailed link. Staff can still record bids on-behalf inside the app.";
const DEFAULT_TEXT =
  "This RFQ has no closing date yet, so we've filled in your default below. After this date vendors can no longer submit quotations via the emailed link. Adjust it if you like, then send.";

/** "Set Closing Date" for a cart; saves the choice and says so. True when something was saved. */
export async function editClosingDate(cart: CartView): Promise<boolean> {
  const choice = await showModalImperative<ClosingDateChoice>(
    (res) => (
      <ClosingDateDialog
        res={res}
        title="Set Closing Date"
        text={EDIT_TEXT}
        initial={cart.closingDate}
        missingMessage="Pick a date or use Clear to remove the closing date."
        confirmLabel="Save"
        canClear={cart.closingDate !== null}
      />
    ),
    { size: "md", closeOnBackdropClick: false },
  );
  if (!choice) return false;
  const result = await saveClosingDate(cart.eventId, choice.closingDate, "Failed to save");
  if (!result.ok) return refuse(result.message || "Failed to save");
  showToast(choice.closingDate === null ? "Closing date cleared" : "Closing date saved", { variant: "success" });
  return true;
}

function refuse(text: string): false {
  showToast(text, { variant: "danger" });
  return false;
}

/** Asks for the closing date or a plain confirmation as the cart needs, then releases it. True once sent. */
export async function sendCart(cart: CartView | null, accountId: string | undefined): Promise<boolean> {
  if (!cart || cart.suppliers.length === 0) return refuse("Cart is empty");
  if (!accountId) return refuse("Pick an email account to send from");
  const suppliers = counted(cart.suppliers.length, "supplier");
  const proposed = cart.closingDate === null ? defaultClosingDate(Date.now(), cart.defaultRfqClosingDays) : undefined;

  if (proposed !== undefined) {
    const choice = await showModalImperative<ClosingDateChoice>(
      (res) => (
        <ClosingDateDialog
          res={res}
          title="Set a Closing Date"
          text={DEFAULT_TEXT}
          initial={proposed}
          missingMessage="Pick a closing date to send."
          confirmLabel="Send Enquiry"
        >
          <p className="text-sm">Sending locks the cart and queues mails to {suppliers}.</p>
        </ClosingDateDialog>
      ),
      { size: "md", closeOnBackdropClick: false },
    );
    if (!choice?.closingDate) return false;
    const saved = await saveClosingDate(cart.eventId, choice.closingDate, "Failed to set closing date");
    if (!saved.ok) return refuse(saved.message || "Failed to set closing date");
  } else {
    const confirmed = await showModalImperative<boolean>(
      (res) => (
        <ConfirmDialog title="Send RFQ?" description={`This locks the cart and queues mails to ${suppliers}.`} confirmLabel="Send RFQ" res={res} />
      ),
      { size: "sm", closeOnBackdropClick: false },
    );
    if (!confirmed) return false;
  }

  const token = globalLoader.show("Releasing RFQ...");
  try {
    const result = await releaseCart(cart.eventId, accountId);
    if (!result.ok) return refuse(result.message || "Failed to send");
    showToast(sentMessage(result.data?.queued ?? [], result.data?.skipped ?? []), { variant: "success" });
    return true;
  } finally {
    globalLoader.hide(token);
  }
}
