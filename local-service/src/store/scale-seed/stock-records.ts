import type { MasterRecords } from "./master-records.ts";
import { idRanges, isoOf, scaleAnchor, scaleId, type ScaleContext } from "./scale-context.ts";

/** A movement of the stock ledger before it is numbered, with the moment it happened. */
export interface GeneratedMovement {
  readonly productCodeId: string;
  readonly makeId: string | null;
  readonly godownId: string;
  readonly roomId: string;
  readonly rackId: string;
  readonly quantity: number;
  readonly source: { kind: string; id: string };
  readonly time: number;
}

/**
 * The stock ledger: the movements of approved arrivals, deliveries and returns, and opening stock
 * of the codes in their racks on the first day up to `size` movements, all written oldest first.
 */
export function writeStockLedger(ctx: ScaleContext, masters: MasterRecords, moved: readonly GeneratedMovement[], size: number): void {
  const opening: GeneratedMovement[] = [];
  for (let index = 0; moved.length + opening.length < size; index += 1) {
    const code = masters.codes[index % masters.codes.length]!;
    const place = code.racks[Math.floor(index / masters.codes.length) % code.racks.length]!;
    opening.push({
      productCodeId: code._id,
      makeId: code.makes[index % code.makes.length] ?? null,
      ...place,
      quantity: ctx.random.int(10, 100) * 10,
      source: { kind: "OpeningStock", id: scaleId(idRanges.movement, index + 1) },
      time: scaleAnchor + (9 * 60 + (index % 60)) * 60_000,
    });
  }
  const ledger = [...opening, ...moved].sort((a, b) => a.time - b.time);
  ledger.forEach(({ time, ...movement }, index) => {
    const _id = scaleId(idRanges.movement, index + 1);
    const source = movement.source.kind === "OpeningStock" ? { kind: "OpeningStock", id: _id } : movement.source;
    ctx.add("StockMovement", { _id, ...movement, source, createdAt: isoOf(time), updatedAt: isoOf(time) });
  });
}
