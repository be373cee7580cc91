import type { PurchaseOrderArrivalLine } from "@vornhal/model/records";
import { HoverCard } from "@/features/sales/HoverCard";
import { Tag } from "@/features/sales/InfoCard";
import { lineNameOf, unitOf } from "./reverseEntryRules";

const withUnit = (qty: number, unit: string) => (unit ? `${qty} ${unit}` : String(qty));

/** One returnable line of the product select: its name, an "In list" tag, what can go back, and a card of the PO line. */
export function ReverseEntryLineOption({ line, inList }: { line: PurchaseOrderArrivalLine; inList: boolean }) {
  const unit = unitOf(line);
  const hsn = line.hsnCode === null || line.hsnCode === undefined || line.hsnCode === "" ? "—" : String(line.hsnCode);
  return (
    <span className="flex w-full items-center gap-2">
      <span className="min-w-0 flex-1 truncate">{lineNameOf(line)}</span>
      {inList ? <Tag tone="warning">In list</Tag> : null}
      <span className="text-xs text-muted">{`${withUnit(line.remaining, unit)} returnable`}</span>
      <span onClick={(event) => event.stopPropagation()}>
        <HoverCard label={`PO line of ${lineNameOf(line)}`} openDelayMs={120} closeDelayMs={300}>
          <div className="flex flex-col gap-2 text-sm">
            <p className="text-xs font-medium uppercase text-muted">PO Line</p>
            <p className="font-semibold">{line.nameOfProductCode ?? ""}</p>
            {line.makeName ? <p className="text-muted">{`Make: ${line.makeName}`}</p> : null}
            <dl className="grid grid-cols-[auto_1fr] gap-x-3 gap-y-1">
              <dt className="text-muted">Ordered</dt>
              <dd>{withUnit(line.ordered, unit)}</dd>
              <dt className="text-muted">Received (returnable)</dt>
              <dd>{`${withUnit(line.arrived, unit)} (${line.remaining})`}</dd>
              <dt className="text-muted">HSN</dt>
              <dd>{hsn}</dd>
            </dl>
          </div>
        </HoverCard>
      </span>
    </span>
  );
}
