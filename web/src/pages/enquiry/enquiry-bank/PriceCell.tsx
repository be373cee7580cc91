import { Tooltip } from "@heroui/react";
import { formatAmountTwoDecimals } from "@/shared/format";
import { useTooltipStore } from "@/shared/table";
import type { EnquiryRowLine } from "./enquiryBankRequests";

const num = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** The unit of a line as the bank shows it: short form, else name, else identifier. */
export const unitText = (line: EnquiryRowLine) => line.shortformOfUnit || line.nameOfUnit || line.unit || "";

/** The money of one line, as its price tooltip lists it. */
export function linePriceBreakdown(line: EnquiryRowLine): string[] {
  const total = num(line.quantity) * num(line.pricePerUnit);
  const discount = num(line.discountInPercentage);
  const tax = num(line.taxRateInPercentage);
  const afterDiscount = total * (1 - discount / 100);
  const money = (value: number) => `₹ ${formatAmountTwoDecimals(value)}`;
  return [
    `Total Amount : ${money(total)}`,
    `Discount (${discount}%) : ${money(total - afterDiscount)}`,
    `Amount after Discount : ${money(afterDiscount)}`,
    `Amount with Tax (${tax}%) : ${money(afterDiscount * (1 + tax / 100))}`,
  ];
}

/** "<price>/<unit>" of a line, with its pricing breakdown on hover unless switched off. */
export function PriceCell({ line }: { line: EnquiryRowLine }) {
  const shown = useTooltipStore((state) => state.visible.price);
  const text = `${line.pricePerUnit ?? ""}/${unitText(line)}`;
  if (!shown) return <span>{text}</span>;
  return (
    <Tooltip delay={0} closeDelay={0}>
      <Tooltip.Trigger className="cursor-default text-left">{text}</Tooltip.Trigger>
      <Tooltip.Content placement="top" className="flex flex-col text-xs">
        {linePriceBreakdown(line).map((entry) => (
          <span key={entry}>{entry}</span>
        ))}
      </Tooltip.Content>
    </Tooltip>
  );
}
