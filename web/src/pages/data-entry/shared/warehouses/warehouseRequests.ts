import { requireRequest, sendRequest, type DataResult } from "@/core/service";
import {
  godownAddRequest,
  godownDeleteRequest,
  godownSearchRequest,
  godownUpdateRequest,
  godownViewRequest,
  rackAddRequest,
  rackDeleteRequest,
  rackSearchRequest,
  rackUpdateRequest,
  rackViewRequest,
  roomAddRequest,
  roomDeleteRequest,
  roomSearchRequest,
  roomUpdateRequest,
  roomViewRequest,
  type GodownRow,
  type RackRow,
  type RoomRow,
} from "@vornhal/model/requests";

export type { GodownRow, RackRow, RoomRow };
export type PlaceFields = { name: string; description: string };

export const WHOLE_LIST = 9999;
export const SEARCH_LIMIT = 30;
const searchIndex = { start: 0, end: SEARCH_LIMIT };

const rows = <Row>(result: DataResult<Row[]>): Row[] => (result.ok ? result.data : []);

export const loadGodowns = (start: number, end: number) => sendRequest(godownViewRequest, { index: { start, end } });

/** Up to 30 matches; a failure answers none. */
export const searchGodowns = async (query: string) => rows(await sendRequest(godownSearchRequest, { query, index: searchIndex }));

/** A godown's name by its id, looked up in the whole list; null when there is none. */
export async function findGodownName(godownId: string): Promise<string | null> {
  const all = rows(await sendRequest(godownSearchRequest, { query: "", index: { start: 0, end: WHOLE_LIST } }));
  return all.find((godown) => godown._id === godownId)?.name ?? null;
}

export const addGodown = (fields: PlaceFields) => sendRequest(godownAddRequest, fields, { fallback: "Failed to create godown" });
export const updateGodown = (id: string, fields: PlaceFields) =>
  sendRequest(godownUpdateRequest, { _id: id, ...fields }, { fallback: "Failed to update godown" });

export const loadRooms = (parentGodown: string, start: number, end: number) => sendRequest(roomViewRequest, { parentGodown, index: { start, end } });
export const searchRooms = async (parentGodown: string, query: string) =>
  rows(await sendRequest(roomSearchRequest, { query, parentGodown, index: searchIndex }));
export const addRoom = (parentGodown: string, fields: PlaceFields) =>
  sendRequest(roomAddRequest, { ...fields, parentGodown }, { fallback: "Failed to create room" });
export const updateRoom = (id: string, parentGodown: string, fields: PlaceFields) =>
  sendRequest(roomUpdateRequest, { _id: id, parentGodown, ...fields }, { fallback: "Failed to update room" });

export const loadRacks = (parentRoom: string, start: number, end: number) => sendRequest(rackViewRequest, { parentRoom, index: { start, end } });
export const searchRacks = async (parentRoom: string, query: string) =>
  rows(await sendRequest(rackSearchRequest, { query, parentRoom, index: searchIndex }));
export const addRack = (parentRoom: string, fields: PlaceFields) =>
  sendRequest(rackAddRequest, { ...fields, parentRoom }, { fallback: "Failed to create rack" });
export const updateRack = (id: string, parentRoom: string, fields: PlaceFields) =>
  sendRequest(rackUpdateRequest, { _id: id, parentRoom, ...fields }, { fallback: "Failed to update rack" });

const placeDeleteRequests = { godown: godownDeleteRequest, room: roomDeleteRequest, rack: rackDeleteRequest };

/** Rejects on any refusal, as the delete protocol expects; a failure without a message carries `fallback`. */
export const deletePlace = (kind: "godown" | "room" | "rack", id: string, fallback: string) =>
  requireRequest(placeDeleteRequests[kind], { _id: id }, { fallback });
