import { amountOf } from "@vornhal/model/records/enquiryAmounts";
import type { EnquiryFormLine } from "./enquiryFormValues";

const rupees = (value: number) => `₹ ${value.toFixed(2)}`;

/** The four lines of a product line's amount tooltip. */
export function lineAmountTexts(line: Pick<EnquiryFormLine, "quantity" | "pricePerUnit" | "discountInPercentage" | "taxRateInPercentage">): string[] {
  const discount = amountOf(line.discountInPercentage);
  const tax = amountOf(line.taxRateInPercentage);
  const total = amountOf(line.quantity) * amountOf(line.pricePerUnit);
  const off = (total * discount) / 100;
  const afterDiscount = total - off;
  return [
    `Total Amount : ${rupees(total)}`,
    `Discount (${discount}%) : ${rupees(off)}`,
    `Amount after Discount : ${rupees(afterDiscount)}`,
    `Amount with Tax (${tax}%) : ${rupees(afterDiscount * (1 + tax / 100))}`,
  ];
}
