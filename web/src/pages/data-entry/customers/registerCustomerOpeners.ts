import { apiClient, callService } from "@/core/service";
import { notOpenable, registerRecordOpener } from "@/features/whereUsed";

/**
 * Where-used rows of customers open the customer dialog, and rows of contact persons
 * their customer's contact-person page. The dialog's code loads only when first used.
 */
export function registerCustomerOpeners(): void {
  registerRecordOpener("Customer", async ({ id }) => {
    const { openCustomerEditor } = await import("./openCustomerEditor");
    await openCustomerEditor({ mode: "edit", id });
  });
  registerRecordOpener("ContactPerson", async ({ id, navigate }) => {
    const result = await callService<{ company?: unknown }>(
      apiClient.post("/api/v1/records/contact-person/view", { type: "id", value: id, neededFields: "company" }),
    );
    const company = result.ok ? result.data?.company : undefined;
    if (typeof company !== "string" || !company) return notOpenable();
    navigate(`/data-entry/customers/contact-person/${company}`);
  });
}
