import { showToast } from "@/shared/kit";
import { firstSendingAccount, reportOutcome } from "@/shared/mailSendPage";
import { enqueueReceipt, fetchRecipientInfo } from "./receiptRequests";

const NO_ACCOUNT = "No email account is allowed for delivery-receipt sends. Configure the email policy in Firm Customisation first.";
const outcome = { success: "Receipt queued for sending", failure: "Failed to send receipt" };

/**
 * Queues the delivery's receipt from the first account the policy allows, to the fixed mailbox
 * when the firm's recipient mode is "fixed" and to the contact person otherwise; false when
 * nothing was queued.
 */
export async function sendReceipt(deliveryId: string): Promise<boolean> {
  const [account, recipient] = await Promise.all([firstSendingAccount("deliveryReceiptSend"), fetchRecipientInfo()]);
  if (!account.ok) {
    showToast(account.message || outcome.failure, { variant: "danger" });
    return false;
  }
  if (!account.accountId) {
    showToast(NO_ACCOUNT, { variant: "danger" });
    return false;
  }
  const preferred = recipient.ok && recipient.data.mode === "fixed" ? "fixed" : "customer";
  return reportOutcome(enqueueReceipt(deliveryId, account.accountId, preferred), outcome);
}
