import type { StoredRecord } from "../../store/record-store.ts";

/** "Mr Rohan Shah": salutation, first and last name; empty without a contact person. */
export const contactPersonName = (contact: StoredRecord | undefined) =>
  contact ? [contact.salutation, contact.firstName, contact.lastName].filter((part) => typeof part === "string" && part !== "").join(" ") : "";
