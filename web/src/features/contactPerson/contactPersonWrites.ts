import { sendRequest } from "@/core/service";
import {
  contactPersonAddRequest,
  contactPersonUpdateRequest,
  supplierContactPersonAddRequest,
  supplierContactPersonUpdateRequest,
  type RequestBody,
} from "@vornhal/model/requests";
import type { ContactPersonRules } from "./contactPersonKinds";

/** The dialog has checked the fields with the kind's own schema before they are sent. */
type CheckedFields = Record<string, unknown>;

export const addContactPerson = (rules: ContactPersonRules, body: CheckedFields) => {
  const options = { fallback: "Failed to add contact person." };
  return rules.recordPath === "contact-person"
    ? sendRequest(contactPersonAddRequest, body as RequestBody<typeof contactPersonAddRequest>, options)
    : sendRequest(supplierContactPersonAddRequest, body as RequestBody<typeof supplierContactPersonAddRequest>, options);
};

export const updateContactPerson = (rules: ContactPersonRules, id: string, body: CheckedFields) => {
  const options = { fallback: "Failed to update contact person." };
  const fields = { ...body, _id: id };
  return rules.recordPath === "contact-person"
    ? sendRequest(contactPersonUpdateRequest, fields as RequestBody<typeof contactPersonUpdateRequest>, options)
    : sendRequest(supplierContactPersonUpdateRequest, fields as RequestBody<typeof supplierContactPersonUpdateRequest>, options);
};
