import { z } from "zod";
import { requiredText } from "@vornhal/model/common";
import { contactPersonSchema, supplierContactPersonSchema } from "@vornhal/model/records/masterRecords";

/** Whose contact person the editor handles. */
export type ContactPersonKind = "customer" | "supplier";
export type ContactPersonMode = "add" | "edit";

/** Every field either kind's form may hold; each kind uses its own subset. */
export type ContactPersonField =
  "salutation" | "firstName" | "lastName" | "name" | "email" | "phoneNumber" | "post" | "secondaryEmail" | "secondaryPhoneNumber";

export type NameField = { key: "firstName" | "lastName" | "name"; label: string };

/** What differs between a customer's and a supplier's contact person. */
export type ContactPersonRules = {
  /** The name inputs, in the order shown. */
  names: readonly NameField[];
  /** The fields the dialog edits and sends, in the order the record has them. */
  fields: readonly ContactPersonField[];
  /** The key of the owner's id in an added person. */
  owner: "company" | "supplier";
  /** The records path of the add and update requests. */
  recordPath: "contact-person" | "supplier-contact-person";
  /** Fields that a new person sends as a single space when left blank. */
  blankAsSpaceOnAdd: readonly ContactPersonField[];
  /** The submit button's text while saving. */
  savingLabel: string;
  /** The submit button's text when editing. */
  updateLabel: string;
  /** The record schema the service stores, with the dialog's messages: for a new person, and for changes (no owner). */
  schemas: Record<ContactPersonMode, z.ZodType>;
};

const invalidEmail = { error: "Invalid email address" };
const emailOrEmpty = z.union([z.literal(""), z.email(invalidEmail)], invalidEmail);
/** An edited person must keep a mail address. */
const editedEmail = z.string().min(1, { error: "Email is required" }).pipe(z.email(invalidEmail));
const ownerId = (message: string) => z.string().min(1, { error: message });

const customerPerson = contactPersonSchema.extend({
  firstName: requiredText("First name is required"),
  lastName: requiredText("Last name is required"),
  email: z.email(invalidEmail),
  secondaryEmail: emailOrEmpty,
  company: ownerId("Company is required").pipe(contactPersonSchema.shape.company),
});

const supplierPerson = supplierContactPersonSchema.extend({
  secondaryEmail: emailOrEmpty,
  supplier: ownerId("Supplier is required").pipe(supplierContactPersonSchema.shape.supplier),
});

export const CONTACT_PERSON_KINDS: Record<ContactPersonKind, ContactPersonRules> = {
  customer: {
    names: [
      { key: "firstName", label: "First Name" },
      { key: "lastName", label: "Last Name" },
    ],
    fields: ["salutation", "firstName", "lastName", "email", "phoneNumber", "post", "secondaryEmail", "secondaryPhoneNumber"],
    owner: "company",
    recordPath: "contact-person",
    blankAsSpaceOnAdd: ["phoneNumber", "post"],
    savingLabel: "Saving…",
    updateLabel: "+ Update Contact Person",
    schemas: { add: customerPerson, edit: customerPerson.omit({ company: true }).extend({ email: editedEmail }) },
  },
  supplier: {
    names: [{ key: "name", label: "Full Name" }],
    fields: ["salutation", "name", "email", "phoneNumber", "post", "secondaryEmail", "secondaryPhoneNumber"],
    owner: "supplier",
    recordPath: "supplier-contact-person",
    blankAsSpaceOnAdd: [],
    savingLabel: "Saving...",
    updateLabel: "Update Contact Person",
    schemas: { add: supplierPerson, edit: supplierPerson.omit({ supplier: true }).extend({ email: editedEmail }) },
  },
};
