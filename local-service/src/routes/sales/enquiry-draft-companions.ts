import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { userKind } from "../../users/user-records.ts";

const text = (value: unknown) => (typeof value === "string" ? value : "");

/** A live-or-deleted record's field as text, or "" when the record or field is missing. */
function fieldOf(store: RecordStore, kind: string, id: unknown, field: string): string {
  if (typeof id !== "string" || !id) return "";
  return text(store.get(kind, id)?.[field]);
}

/** A contact person's salutation, first and last name, empty parts left out. */
export function contactPersonName(store: RecordStore, id: unknown): string {
  if (typeof id !== "string" || !id) return "";
  const person = store.get("ContactPerson", id);
  if (!person) return "";
  return [person.salutation, person.firstName, person.lastName]
    .map((part) => text(part).trim())
    .filter(Boolean)
    .join(" ");
}

function userName(store: RecordStore, id: unknown): string {
  return fieldOf(store, userKind, id, "name") || fieldOf(store, userKind, id, "username");
}

/**
 * What the drafts list shows beside a draft: the names of its customer, contact person and
 * users, and of the code and unit of each line (when the lines were asked for).
 */
export function enquiryDraftCompanions(store: RecordStore, draft: StoredRecord, projected: Record<string, unknown>): Record<string, unknown> {
  const names = {
    nameOfCustomer: fieldOf(store, "Customer", draft.idOfCustomer, "customerName"),
    nameOfContactPerson: contactPersonName(store, draft.idOfContactPerson),
    nameOfCreatedBy: userName(store, draft.createdBy),
    nameOfUpdatedBy: userName(store, draft.updatedBy),
  };
  if (!Array.isArray(projected.products)) return names;
  const lines = projected.products as Array<Record<string, unknown>>;
  return {
    ...names,
    products: lines.map((line) => ({
      ...line,
      nameOfProductCode: fieldOf(store, "ProductCode", line.idOfProductCode, "name"),
      nameOfUnit: fieldOf(store, "ProductUnit", line.unit, "name"),
    })),
  };
}
