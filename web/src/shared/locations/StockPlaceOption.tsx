import { useRef, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { mergeClassNames } from "@/core/theme";
import { ToneText } from "@/shared/kit";
import { useHoverCard } from "@/shared/kit/useHoverCard";
import { godownStock, rackStock, roomStock, type StockTree } from "./stockTree";

/** Which place an option stands for, at its level. */
export type StockPlace =
  | { level: "godown"; godownId: string }
  | { level: "room"; godownId: string; roomId: string }
  | { level: "rack"; godownId: string; roomId: string; rackId: string };

export type StockPlaceOptionProps = {
  label: string;
  place: StockPlace;
  stock: StockTree;
  loading: boolean;
  /** Shows the quantity held there beside the label (default); the hover card shows it either way. */
  showInlineQty?: boolean;
};

const timing = { openDelayMs: 200, closeDelayMs: 100 };

/** The quantity held at the place, or undefined when the place is not in the stock. */
export function quantityAt(stock: StockTree, place: StockPlace): number | undefined {
  if (place.level === "godown") return godownStock(stock, place.godownId)?.totalQty;
  if (place.level === "room") return roomStock(stock, place.godownId, place.roomId)?.totalQty;
  return rackStock(stock, place.godownId, place.roomId, place.rackId)?.qty;
}

const Line = ({ name, qty, inner }: { name: string; qty: number; inner?: boolean }) => (
  <li className={mergeClassNames("flex justify-between gap-3", inner && "pl-4 text-muted")}>
    <span className="truncate">{name}</span>
    <span className="font-medium tabular-nums">{qty}</span>
  </li>
);

function CardBody({ label, place, stock }: { label: string; place: StockPlace; stock: StockTree }) {
  const qty = quantityAt(stock, place) ?? 0;
  if (qty <= 0) return <p className="text-muted">{`Nothing in this ${place.level}'s stock`}</p>;
  if (place.level === "rack") return <p>{`${qty} in stock`}</p>;
  const rooms = place.level === "godown" ? (godownStock(stock, place.godownId)?.rooms ?? []) : [roomStock(stock, place.godownId, place.roomId)!];
  const heading: ReactNode = place.level === "godown" ? `Stock in ${label}` : label;
  return (
    <div className="flex flex-col gap-1">
      <p className="font-semibold">{heading}</p>
      <p className="text-xs text-muted">{`${qty} total`}</p>
      <ul className="flex max-h-48 flex-col gap-0.5 overflow-y-auto">
        {rooms
          .filter((room) => room.totalQty > 0)
          .map((room) => (
            <li key={room.roomId}>
              <ul>
                {place.level === "godown" ? <Line name={room.roomName ?? ""} qty={room.totalQty} /> : null}
                {room.racks
                  .filter((rack) => rack.qty > 0)
                  .map((rack) => (
                    <Line key={rack.rackId} name={rack.rackName ?? ""} qty={rack.qty} inner={place.level === "godown"} />
                  ))}
              </ul>
            </li>
          ))}
      </ul>
    </div>
  );
}

/** One option of a godown, room or rack picker: its name, the stock held there, and a hover card of where. */
export function StockPlaceOption({ label, place, stock, loading, showInlineQty = true }: StockPlaceOptionProps) {
  const anchor = useRef<HTMLSpanElement | null>(null);
  const { place: cardPlace, enter, leave } = useHoverCard(timing, anchor);
  const qty = quantityAt(stock, place);
  return (
    <span ref={anchor} className="flex w-full items-center gap-3" onMouseEnter={enter} onMouseLeave={leave}>
      <span className="min-w-0 flex-1 truncate">{label}</span>
      {!showInlineQty ? null : loading ? (
        <span aria-label="Loading stock" className="h-3 w-6 animate-pulse rounded bg-default" />
      ) : qty !== undefined ? (
        <ToneText tone={qty > 0 ? "success" : "default"} className={mergeClassNames("tabular-nums", qty > 0 && "font-semibold")}>
          {qty}
        </ToneText>
      ) : null}
      {cardPlace
        ? createPortal(
            <div
              role="tooltip"
              style={{ top: cardPlace.top, left: cardPlace.left }}
              className="fixed z-[60] w-64 rounded-xl border border-border bg-overlay p-3 text-sm shadow-lg"
              onMouseEnter={enter}
              onMouseLeave={leave}
            >
              {loading ? (
                <span className="block h-4 w-32 animate-pulse rounded bg-default" />
              ) : (
                <CardBody label={label} place={place} stock={stock} />
              )}
            </div>,
            document.body,
          )
        : null}
    </span>
  );
}
