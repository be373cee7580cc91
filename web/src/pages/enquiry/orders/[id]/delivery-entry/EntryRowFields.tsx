import { Trash2 } from "lucide-react";
import { fieldBoxClass, RichSelect } from "@/shared/forms";
import { Button } from "@/shared/kit";
import { StockPlaceSelects, type Place } from "@/shared/locations";
import type { SalesOrderLine } from "../salesOrderTypes";
import { lineLimit, type EntryMode, type EntryRow } from "./entryRules";
import { ProductOption } from "./ProductOption";

export type EntryRowFieldsProps = {
  row: EntryRow;
  index: number;
  mode: EntryMode;
  lines: ReadonlyArray<SalesOrderLine & { _id: string }>;
  /** Lines other rows use. */
  usedElsewhere: ReadonlySet<string>;
  godowns: readonly Place[];
  canRemove: boolean;
  onLine: (productId: string) => void;
  onMake: (makeId: string) => void;
  onGodown: (godownId: string) => void;
  onRoom: (roomId: string) => void;
  onRack: (rackId: string) => void;
  onQty: (qty: number) => void;
  onNote: (note: string) => void;
  onRemove: () => void;
};

/** One numbered row: line, make, quantity and godown → room → rack, with its note once a line is chosen. */
export function EntryRowFields(props: EntryRowFieldsProps) {
  const { row, index, mode, lines, usedElsewhere, godowns } = props;
  const line = lines.find((candidate) => candidate._id === row.productId);
  const limit = line ? lineLimit(line, mode) : 1;
  const n = index + 1;
  return (
    <li className="flex flex-col gap-2 rounded-xl border border-border p-3" aria-label={`Row ${n}`}>
      <div className="grid grid-cols-[2rem_minmax(12rem,2fr)_minmax(7rem,1fr)_5rem_repeat(3,minmax(7rem,1fr))_2.5rem] items-center gap-2">
        <span className="text-sm font-semibold text-muted">{n}</span>
        <RichSelect
          label={`Product of row ${n}`}
          placeholder="Select product…"
          emptyText="No deliverable products"
          value={row.productId}
          options={lines.map((option) => ({
            value: option._id,
            label: option.idOfProductCode?.name ?? "",
            content: <ProductOption line={option} mode={mode} inList={usedElsewhere.has(option._id)} />,
          }))}
          onChange={props.onLine}
        />
        <RichSelect
          label={`Make of row ${n}`}
          placeholder="Make…"
          emptyText="No makes"
          value={row.makeId}
          options={row.makes.map((make) => ({ value: make.id, label: make.name }))}
          disabled={!row.productId || row.makes.length <= 1}
          warning={row.makeRequired && !row.makeId}
          onChange={props.onMake}
        />
        <input
          type="number"
          aria-label={`Qty of row ${n}`}
          className={fieldBoxClass()}
          min={1}
          max={limit}
          value={row.qty}
          disabled={!row.productId}
          onChange={(event) => props.onQty(Math.trunc(Number(event.target.value)))}
        />
        <StockPlaceSelects
          rowNumber={n}
          godowns={godowns}
          rooms={row.rooms}
          racks={row.racks}
          godownId={row.fromGodownId}
          roomId={row.fromRoomId}
          rackId={row.fromRackId}
          stock={row.stock}
          stockLoading={row.stockLoading}
          godownDisabled={!row.productId}
          onGodown={props.onGodown}
          onRoom={props.onRoom}
          onRack={props.onRack}
        />
        <Button isIconOnly size="sm" variant="ghost" aria-label={`Remove row ${n}`} isDisabled={!props.canRemove} onPress={props.onRemove}>
          <Trash2 className="size-4" aria-hidden="true" />
        </Button>
      </div>
      {row.productId ? (
        <input
          aria-label={`Note of row ${n}`}
          className={fieldBoxClass()}
          placeholder="Note for this product (optional)…"
          value={row.note}
          onChange={(event) => props.onNote(event.target.value)}
        />
      ) : null}
    </li>
  );
}
