import { cartSupplierSearchLimit, type CartSupplierMatch } from "@vornhal/model/records/sourcingCart";
import { cartSupplierSearchRequest } from "@vornhal/model/requests";
import { sendRequest, type DataResult } from "@/core/service";
import { viewRecordList } from "@/core/records/recordReads";

/** A supplier contact person as the cart's pickers show it. */
export type SupplierContact = { _id: string; salutation?: string; name?: string; email?: string; phoneNumber?: string; post?: string };

const text = (value: unknown) => (typeof value === "string" ? value : undefined);

function contactOf(value: unknown): SupplierContact | undefined {
  if (value === null || typeof value !== "object") return undefined;
  const record = value as Record<string, unknown>;
  if (typeof record._id !== "string") return undefined;
  return {
    _id: record._id,
    salutation: text(record.salutation),
    name: text(record.name),
    email: text(record.email),
    phoneNumber: text(record.phoneNumber),
    post: text(record.post),
  };
}

/** "<salutation> <name>". */
export const contactName = (contact: SupplierContact) => [contact.salutation, contact.name].filter(Boolean).join(" ");

/** The head's suppliers that carry every chosen make; a failure reads as none. */
export async function searchCartSuppliers(productHeadId: string, makes: readonly string[]): Promise<CartSupplierMatch[]> {
  const result = await sendRequest(cartSupplierSearchRequest, { productHeadId, makes: [...makes], limit: cartSupplierSearchLimit });
  return result.ok ? result.data : [];
}

/** The first `count` contact persons of a supplier (5 for a quick pick, 100 for the picker). */
export async function fetchSupplierContacts(supplierId: string, count: number): Promise<DataResult<SupplierContact[]>> {
  const result = await viewRecordList("supplier-contact-person", {
    type: "index",
    supplierId,
    index: { start: 0, end: count },
    neededFields: "salutation name email phoneNumber post",
  });
  if (!result.ok) return result;
  const contacts = result.data.map(contactOf).filter((contact): contact is SupplierContact => Boolean(contact));
  return { ...result, data: contacts };
}
