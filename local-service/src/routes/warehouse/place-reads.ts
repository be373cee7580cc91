import { z } from "zod";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { escapeRegex } from "../../util/escape-regex.ts";
import { isLive } from "../deleted-records.ts";
import { maxQueryLength } from "../records-routes.ts";
import { rackKind, roomKind } from "./location-kinds.ts";

const maxPage = 10_000;

/** `index` {start, end}: positions `start` to `end` − 1, at most 10,000 at a time. */
export const indexRange = z
  .object({ start: z.number().int().min(0), end: z.number().int().min(0) })
  .transform(({ start, end }) => ({ start, end: Math.min(Math.max(end, start), start + maxPage) }));

export const searchText = z
  .string()
  .transform((text) => text.trim())
  .refine((text) => text.length <= maxQueryLength, { error: "The search text is too long." });

export const slice = <T>(rows: T[], range: { start: number; end: number }) => rows.slice(range.start, range.end);

/** The search text matches itself literally, ignoring case, in the name or the description. */
export function matching(query: string): (record: StoredRecord) => boolean {
  const pattern = new RegExp(escapeRegex(query), "i");
  return (record) => pattern.test(String(record.name ?? "")) || pattern.test(String(record.description ?? ""));
}

const liveCount = (store: RecordStore, kind: string, firmId: string, field: string, id: string) =>
  store.list(kind, firmId, (record) => isLive(record) && record[field] === id).length;

const base = (record: StoredRecord) => ({ _id: record._id, name: record.name, description: record.description ?? "" });

/** A godown as its list shows it, with how many rooms and racks it holds. */
export function godownRow(store: RecordStore, firmId: string, godown: StoredRecord) {
  const roomIds = new Set(store.list(roomKind, firmId, (room) => isLive(room) && room.parentGodown === godown._id).map((room) => room._id));
  const rackCount = store.list(rackKind, firmId, (rack) => isLive(rack) && roomIds.has(String(rack.parentRoom))).length;
  return { ...base(godown), roomCount: roomIds.size, rackCount };
}

export const roomRow = (store: RecordStore, firmId: string, room: StoredRecord) => ({
  ...base(room),
  parentGodown: room.parentGodown,
  rackCount: liveCount(store, rackKind, firmId, "parentRoom", room._id),
});

export const rackRow = (rack: StoredRecord) => ({ ...base(rack), parentRoom: rack.parentRoom });
