import { MISSING } from "@/shared/format";
import { formatLifecycleTime } from "@/features/sourcing";
import type { VendorDetail } from "./vendorDetailRequests";

/** Day, short month, year, hours and minutes in "en-IN"; "—" when missing. */
export const vendorTime = (value: unknown): string => formatLifecycleTime(value) || MISSING;

/** A text value, or "—" when empty. */
export const orMissing = (value: unknown): string => (value === null || value === undefined || value === "" ? MISSING : String(value));

const addressParts = ["plotNo", "street", "city", "state", "country", "postalCode"] as const;

/** The supplier's address parts that are set, joined by ", ". */
export function supplierAddress(address: NonNullable<VendorDetail["supplier"]>["address"] | undefined): string {
  const parts = addressParts.map((part) => address?.[part].trim()).filter(Boolean);
  return parts.length ? parts.join(", ") : MISSING;
}

/** This vendor's RFQ number, else the event's, else "Draft". */
export const vendorRfqNumber = (detail: VendorDetail): string => detail.invitation.rfqNoString || detail.event.rfqNoFormatted || "Draft";

/** "Supplier Portal" for a portal submission, "Staff" for one staff entered. */
export const submittedViaLabel = (via: string | null | undefined): string =>
  via === "token" ? "Supplier Portal" : via === "staff" ? "Staff" : MISSING;
