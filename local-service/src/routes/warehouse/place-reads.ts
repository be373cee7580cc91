import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { escapeRegex } from "../../util/escape-regex.ts";
import { isLive } from "../deleted-records.ts";
import { rackKind, roomKind } from "./location-kinds.ts";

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
