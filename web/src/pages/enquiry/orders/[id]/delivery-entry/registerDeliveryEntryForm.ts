import { onDemand } from "@/features/sales/onDemandModal";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";

/** Lets the order page open the delivery and return entry form by name, its code loaded when it first opens. */
export const registerDeliveryEntryForm = () =>
  registerSourcingModal(
    "DeliveryEntryForm",
    onDemand(async () => (await import("./DeliveryEntryForm")).DeliveryEntryForm),
  );
