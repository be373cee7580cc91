import { Tooltip } from "@heroui/react";
import { lineAmountTexts } from "@/shared/productLines";
import { useTooltipStore } from "@/shared/table";
import type { EnquiryRowLine } from "./enquiryBankRequests";

/** The unit of a line as the bank shows it: short form, else name, else identifier. */
export const unitText = (line: EnquiryRowLine) => line.shortformOfUnit || line.nameOfUnit || line.unit || "";

/** "<price>/<unit>" of a line, with its pricing breakdown on hover unless switched off. */
export function PriceCell({ line }: { line: EnquiryRowLine }) {
  const shown = useTooltipStore((state) => state.visible.price);
  const text = `${line.pricePerUnit ?? ""}/${unitText(line)}`;
  if (!shown) return <span>{text}</span>;
  return (
    <Tooltip delay={0} closeDelay={0}>
      <Tooltip.Trigger className="cursor-default text-left">{text}</Tooltip.Trigger>
      <Tooltip.Content placement="top" className="flex flex-col text-xs">
        {lineAmountTexts(line).map((entry) => (
          <span key={entry}>{entry}</span>
        ))}
      </Tooltip.Content>
    </Tooltip>
  );
}
