import { readServiceError, ServiceError } from "@/core/service";
import { confirmAndDelete } from "@/features/whereUsed";
import { deleteCustomer } from "./customerRequests";
import type { CustomerRow } from "./customerRequests";

/** What blocks deleting a customer that still has contact persons, by their count. */
export function contactPersonsBlockText(count: unknown): string {
  if (count === 1) return "Please remove 1 linked contact person before deleting this customer.";
  const shown = typeof count === "number" && Number.isFinite(count) ? String(count) : "all";
  return `Please remove ${shown} linked contact persons before deleting this customer.`;
}

/** The delete request, with the contact-person refusal worded from its count. */
async function deleteWithCountText(customerId: string): Promise<void> {
  try {
    await deleteCustomer(customerId);
  } catch (error) {
    const failure = readServiceError(error, "");
    if (failure.code !== "CUSTOMER_HAS_CONTACT_PERSONS") throw error;
    const count = (failure.data as { contactPersonCount?: unknown } | undefined)?.contactPersonCount;
    throw new ServiceError({ ...failure, message: contactPersonsBlockText(count) });
  }
}

/** Asks, then deletes the customer; true when it was deleted. */
export const confirmAndDeleteCustomer = (customer: CustomerRow) =>
  confirmAndDelete({
    target: "Customer",
    id: customer._id,
    name: customer.customerName,
    title: "Delete Customer",
    description: `Are you sure you want to delete ${customer.customerName}? This action cannot be undone.`,
    loaderText: "Deleting customer...",
    successText: "Customer deleted successfully.",
    fallbackText: "Unable to delete customer.",
    callDelete: () => deleteWithCountText(customer._id),
  });
