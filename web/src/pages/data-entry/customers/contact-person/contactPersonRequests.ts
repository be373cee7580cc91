import { z } from "zod";
import { apiClient, callService, parseServiceData, requireServiceData } from "@/core/service";
import { contactPersonRead, customerRead } from "@vornhal/model/records/masterRecords";

/** A listed contact person: the read form with its id and salutation. */
const contactPersonRow = contactPersonRead.extend({ _id: z.string(), salutation: z.string().optional() });
export type ContactPersonRow = z.infer<typeof contactPersonRow>;
const contactPersonRows = z.array(contactPersonRow);

const records = "/api/v1/records";

export async function fetchCustomerName(customerId: string): Promise<string | null> {
  const reply = await callService<unknown>(apiClient.post(`${records}/customer/view`, { type: "id", value: customerId, neededFields: "customerName" }));
  const result = parseServiceData(reply, customerRead, "Malformed customer record");
  return result.ok && typeof result.data.customerName === "string" ? result.data.customerName : null;
}

export const fetchContactPersonPage = async (customerId: string, start: number, end: number) =>
  parseServiceData(
    await callService<unknown>(
      apiClient.post(`${records}/contact-person/view`, {
        type: "index",
        index: { start, end },
        customerId,
        neededFields: "salutation firstName lastName email phoneNumber post",
      }),
    ),
    contactPersonRows,
    "Malformed contact person list",
  );

/** Up to 30 matches; a failure answers none. */
export async function searchContactPersons(customerId: string, query: string): Promise<ContactPersonRow[]> {
  const reply = await callService<unknown>(
    apiClient.post(`${records}/contact-person/search`, {
      query,
      customerId,
      neededFields: "salutation firstName lastName email phoneNumber post _id",
      limit: 30,
    }),
  );
  const result = parseServiceData(reply, contactPersonRows, "Malformed contact person list");
  return result.ok ? result.data : [];
}

/** The whole record, so an edit starts from every stored field. */
export const fetchContactPerson = async (id: string) =>
  parseServiceData(
    await callService<unknown>(apiClient.post(`${records}/contact-person/view`, { type: "id", value: id })),
    contactPersonRead,
    "Failed to load contact person.",
  );

export const deleteContactPerson = (contactPersonId: string) =>
  requireServiceData(apiClient.post(`${records}/contact-person/delete`, { contactPersonId }));
