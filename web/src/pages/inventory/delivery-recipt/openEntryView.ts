import { openRegisteredModal } from "@/features/sales/sourcingModalRegistry";
import type { DeliveryEntryRow } from "./deliveryDeskTypes";

/** Opens an entry in the approval view with the caller's approve and reject right; `onActionDone` runs after any change there. */
export const openEntryView = (entry: DeliveryEntryRow, mayApprove: boolean, onActionDone: () => void) =>
  openRegisteredModal(
    "DeliveryApprovalView",
    { deliveryId: entry._id, delivery: entry, canApprove: mayApprove, canReject: mayApprove, onActionDone },
    { size: "2xl" },
  );
