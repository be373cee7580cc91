import { amountOf, type AmountLine } from "@vornhal/model/records/enquiryAmounts";
import { formatAmountTwoDecimals } from "@/shared/format";

const rupees = (value: number) => `₹ ${formatAmountTwoDecimals(value)}`;

/** The four lines of a product line's amount tooltip. */
export function lineAmountTexts(line: AmountLine): string[] {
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
