import { quantityValue, time } from "@vornhal/model/common";
import { purchaseOrderSaveLine } from "@vornhal/model/records/purchaseOrderRecords";
import { figureProblem } from "@/shared/forms";
import type { PurchaseOrderFormValues } from "@/features/purchaseOrders";

const missing = (value: unknown): boolean => typeof value !== "string" || value.trim() === "";

/** A line's figures the service holds to the model's bounds (past the rules above), with the names the form shows them by. */
const lineFigures = [
  ["quantity", quantityValue, "Quantity"],
  ["pricePerUnit", purchaseOrderSaveLine.shape.pricePerUnit, "Unit price"],
  ["hsnCode", purchaseOrderSaveLine.shape.hsnCode, "HSN code"],
] as const;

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
    const at = `Product ${index + 1}`;
    check(missing(line.productCategory), `${at}: Category is required.`);
    check(missing(line.idOfProductCode), `${at}: Code is required.`);
    check(missing(line.unit), `${at}: Unit is required.`);
    check(!(Number(line.quantity) > 0), `${at}: Quantity must be > 0.`);
    for (const [field, schema, label] of lineFigures) {
      const problem = figureProblem(schema, line[field], label);
      check(problem !== null, `${at}: ${problem}.`);
    }
    check(!makeless?.has(index) && (!Array.isArray(line.make) || line.make.filter(Boolean).length === 0), `${at}: Make is required.`);
  });
  return messages;
}
