import { apiClient, callService } from "@/core/service";
import type { ContactPersonRules } from "./contactPersonKinds";

const records = "/api/v1/records";

export const addContactPerson = (rules: ContactPersonRules, body: Record<string, unknown>) =>
  callService<unknown>(apiClient.post(`${records}/${rules.recordPath}/add`, body), "Failed to add contact person.");

export const updateContactPerson = (rules: ContactPersonRules, id: string, body: Record<string, unknown>) =>
  callService<unknown>(apiClient.post(`${records}/${rules.recordPath}/update`, { ...body, _id: id }), "Failed to update contact person.");
