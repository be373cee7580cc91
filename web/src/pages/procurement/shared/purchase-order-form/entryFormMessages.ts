import { time } from "@vornhal/model/common";
import { productLineName, productLineProblems, productLineProblemText } from "@vornhal/model/records/productLineRules";
import { figureProblem } from "@/shared/forms";
import type { PurchaseOrderFormValues } from "@/features/purchaseOrders";

const missing = (value: unknown): boolean => typeof value !== "string" || value.trim() === "";

type FormChecks = {
  autoNumbering: boolean;
  /** The lines (by index) for which no make exists to choose: they go without one. */
  makeless?: ReadonlySet<number>;
};

/**
 * What keeps the order from being saved, in the order the user reads the form. In automatic
 * numbering the service numbers the order, so an empty PO number is no problem there.
 */
export function purchaseOrderFormMessages(values: PurchaseOrderFormValues, { autoNumbering, makeless }: FormChecks): string[] {
  const messages: string[] = [];
  const check = (failed: boolean, message: string) => failed && messages.push(message);
  check(missing(values.idOfSupplier), "Supplier is required.");
  check(missing(values.idOfSupplierContactPerson), "Supplier Contact Person is required.");
  check(typeof values.dateOfPo !== "number" || !Number.isFinite(values.dateOfPo), "Date of PO is required.");
  const dateProblem = figureProblem(time, values.dateOfPo, "Date of PO");
  check(dateProblem !== null, `${dateProblem}.`);
  check(!autoNumbering && missing(values.poNumber), "PO Number is required.");
  values.products.forEach((line, index) => {
    for (const problem of productLineProblems(line, { kind: "purchaseOrder", category: true, make: !makeless?.has(index) })) {
      messages.push(`${productLineName(index)}: ${productLineProblemText(problem)}`);
    }
  });
  return messages;
}
