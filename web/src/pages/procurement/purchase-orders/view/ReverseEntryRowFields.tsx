import type { PurchaseOrderArrivalLine } from "@vornhal/model/records";
import { Trash2 } from "lucide-react";
import { fieldBoxClass, RichSelect } from "@/shared/forms";
import { formatCurrency } from "@/shared/format";
import { Button } from "@/shared/kit";
import { StockPlaceSelects, type Place } from "@/shared/locations";
import { lineNameOf, type ReverseRow } from "./reverseEntryRules";
import { ReverseEntryLineOption } from "./ReverseEntryLineOption";

export type ReverseEntryRowFieldsProps = {
  row: ReverseRow;
  index: number;
  lines: readonly PurchaseOrderArrivalLine[];
  /** PO lines other rows use. */
  usedElsewhere: ReadonlySet<string>;
  godowns: readonly Place[];
  canRemove: boolean;
  onLine: (poLineId: string) => void;
  onGodown: (godownId: string) => void;
  onRoom: (roomId: string) => void;
  onRack: (rackId: string) => void;
  onQty: (qty: number) => void;
  onRemarks: (remarks: string) => void;
  onRemove: () => void;
};

/** One numbered row: the PO line, quantity, unit price and godown → room → rack, with remarks once a line is chosen. */
export function ReverseEntryRowFields(props: ReverseEntryRowFieldsProps) {
  const { row, index, lines, usedElsewhere, godowns } = props;
  const line = lines.find((candidate) => candidate.poLineId === row.poLineId);
  const n = index + 1;
  return (
    <li className="flex flex-col gap-2 rounded-xl border border-border p-3" aria-label={`Row ${n}`}>
      <div className="grid grid-cols-[2rem_minmax(14rem,2fr)_5rem_6rem_repeat(3,minmax(7rem,1fr))_2.5rem] items-center gap-2">
        <span className="text-sm font-semibold text-muted">{n}</span>
        <RichSelect
          label={`Product of row ${n}`}
          placeholder="Select product…"
          emptyText="Nothing received on this PO to return"
          value={row.poLineId}
          options={lines.map((option) => ({
            value: option.poLineId,
            label: lineNameOf(option),
            content: <ReverseEntryLineOption line={option} inList={usedElsewhere.has(option.poLineId)} />,
          }))}
          onChange={props.onLine}
        />
        <input
          type="number"
          aria-label={`Qty of row ${n}`}
          className={fieldBoxClass()}
          min={1}
          max={line?.remaining ?? 1}
          value={row.qty}
          disabled={!row.poLineId}
          onChange={(event) => props.onQty(Math.trunc(Number(event.target.value)))}
        />
        <span aria-label={`Unit Price of row ${n}`} className="text-sm tabular-nums">
          {formatCurrency(row.pricePerUnit)}
        </span>
        <StockPlaceSelects
          rowNumber={n}
          godowns={godowns}
          rooms={row.rooms}
          racks={row.racks}
          godownId={row.intoGodownId}
          roomId={row.intoRoomId}
          rackId={row.intoRackId}
          stock={row.stock}
          stockLoading={row.stockLoading}
          onGodown={props.onGodown}
          onRoom={props.onRoom}
          onRack={props.onRack}
        />
        <Button isIconOnly size="sm" variant="ghost" aria-label={`Remove row ${n}`} isDisabled={!props.canRemove} onPress={props.onRemove}>
          <Trash2 className="size-4" aria-hidden="true" />
        </Button>
      </div>
      {row.poLineId ? (
        <input
          aria-label={`Remarks of row ${n}`}
          className={fieldBoxClass()}
          placeholder="Remarks for this product (optional)"
          value={row.remarks}
          onChange={(event) => props.onRemarks(event.target.value)}
        />
      ) : null}
    </li>
  );
}
