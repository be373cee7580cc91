import { Tooltip } from "@heroui/react";
import { MISSING } from "@/shared/format";
import { plainDescription } from "./plainDescription";

export type TradePartyCellProps = {
  name: string | undefined;
  /** HTML as stored; shown as plain text only. */
  description?: string | null;
  hsnCode?: number | string | null;
  makeNames?: string[] | null;
};

/** A customer or supplier name that, hovered, shows the line's description, HSN code and makes at once. */
export function TradePartyCell({ name, description, hsnCode, makeNames }: TradePartyCellProps) {
  const text = name?.trim() || MISSING;
  const plain = plainDescription(description);
  const hsn = hsnCode === null || hsnCode === undefined ? "" : String(hsnCode).trim();
  const makes = (makeNames ?? []).filter(Boolean).join(", ");
  if (!plain && !hsn && !makes) return <span>{text}</span>;
  return (
    <Tooltip delay={0} closeDelay={0}>
      <Tooltip.Trigger className="cursor-default text-left underline decoration-dotted">{text}</Tooltip.Trigger>
      <Tooltip.Content className="flex max-w-[24rem] flex-col gap-1 text-xs">
        {plain ? <p className="whitespace-pre-wrap">{plain}</p> : null}
        {hsn ? <p>HSN: {hsn}</p> : null}
        {makes ? <p>Make: {makes}</p> : null}
      </Tooltip.Content>
    </Tooltip>
  );
}
