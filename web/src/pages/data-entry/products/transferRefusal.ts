import type { ReparentChecks } from "@vornhal/model/records/productForms";

export type TransferRefusal = { failedChecks?: ReparentChecks; missingMakes?: Array<{ name?: string }> };

const failed = (check: unknown) => (Array.isArray(check) ? check.length > 0 : Boolean(check));

/** One message per failed check of a refused transfer, in the order unit, makes, HSN, tax; empty when none failed. */
export function transferRefusalMessages(data: TransferRefusal | undefined): string[] {
  const checks = data?.failedChecks;
  if (!checks) return [];
  const messages: string[] = [];
  if (failed(checks.allowedUnit)) {
    messages.push("The destination head doesn't allow a unit this code uses. Add that unit to the destination head first.");
  }
  if (failed(checks.allowedMakes)) {
    const names = (data?.missingMakes ?? []).map((make) => make.name?.trim() ?? "").filter(Boolean);
    if (names.length === 0) {
      messages.push(
        "The destination head doesn't allow a make this code is used with in enquiries/orders. Add those makes to the destination head first.",
      );
    } else {
      const many = names.length > 1;
      messages.push(
        `The destination head doesn't allow the ${many ? "makes" : "make"} "${names.join(", ")}" that this code is used with in enquiries/orders. Add ${many ? "them" : "it"} to the destination head first.`,
      );
    }
  }
  if (failed(checks.hsn)) {
    messages.push("The destination head enforces a fixed HSN code that differs from this code's. Align the HSN before transferring.");
  }
  if (failed(checks.tax)) {
    messages.push("The destination head enforces a fixed tax rate that differs from this code's. Align the tax rate before transferring.");
  }
  return messages;
}
