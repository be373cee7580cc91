import { apiClient, callService } from "@/core/service";
import { notOpenable, registerRecordOpener } from "@/features/whereUsed";

/**
 * Where-used rows of suppliers open the supplier dialog, and rows of supplier contact
 * persons their supplier's contact-person page. The dialog's code loads only when first used.
 */
export function registerSupplierOpeners(): void {
  registerRecordOpener("Supplier", async ({ id }) => {
    const { openSupplierEditor } = await import("./openSupplierEditor");
    await openSupplierEditor({ mode: "edit", id });
  });
  registerRecordOpener("SupplierContactPerson", async ({ id, navigate }) => {
    const result = await callService<{ supplier?: unknown }>(
      apiClient.post("/api/v1/records/supplier-contact-person/view", { type: "id", value: id, neededFields: "supplier" }),
    );
    const supplier = result.ok ? result.data?.supplier : undefined;
    if (typeof supplier !== "string" || !supplier) return notOpenable();
    navigate(`/data-entry/suppliers/contact-person/${supplier}`);
  });
}
