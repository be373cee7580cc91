import { onDemand } from "@/features/sales/onDemandModal";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";

/** Puts the enquiry's edit history where the enquiry and order pages open it by name. */
export function registerEditHistoryModals(): void {
  registerSourcingModal(
    "EnquiryEditHistory",
    onDemand(async () => (await import("./EnquiryEditHistory")).EnquiryEditHistory),
  );
}
