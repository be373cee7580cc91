import { registerRecordOpener } from "@/core/records";

/** The sourcing records that where-used rows and record links name; each opens the procurement enquiries. */
const sourcingRecordTypes = ["SourcingEvent", "VendorInvitation", "VendorDispatchQueue", "SupplierQuotationDraft"] as const;

export function registerSourcingOpeners(): () => void {
  const unregister = sourcingRecordTypes.map((type) => registerRecordOpener(type, ({ navigate }) => navigate("/procurement/enquiries")));
  return () => unregister.forEach((undo) => undo());
}
