import { apiClient, callService, requireServiceData, type ServiceResult } from "@/core/service";

export type GodownRow = { _id: string; name: string; description: string; roomCount: number; rackCount: number };
export type RoomRow = { _id: string; name: string; description: string; parentGodown: string; rackCount: number };
export type RackRow = { _id: string; name: string; description: string; parentRoom: string };
export type PlaceFields = { name: string; description: string };

const BASE = "/api/v1/records/warehouse";
export const WHOLE_LIST = 9999;
export const SEARCH_LIMIT = 30;
const searchIndex = { start: 0, end: SEARCH_LIMIT };

const rows = <Row>(result: ServiceResult<Row[]>): Row[] => (result.ok && Array.isArray(result.data) ? result.data : []);

export const loadGodowns = (start: number, end: number) => callService<GodownRow[]>(apiClient.post(`${BASE}/godown/view`, { index: { start, end } }));

/** Up to 30 matches; a failure answers none. */
export const searchGodowns = async (query: string) =>
  rows(await callService<GodownRow[]>(apiClient.post(`${BASE}/godown/search`, { query, index: searchIndex })));

/** A godown's name by its id, looked up in the whole list; null when there is none. */
export async function findGodownName(godownId: string): Promise<string | null> {
  const all = rows(await callService<GodownRow[]>(apiClient.post(`${BASE}/godown/search`, { query: "", index: { start: 0, end: WHOLE_LIST } })));
  return all.find((godown) => godown._id === godownId)?.name ?? null;
}

export const addGodown = (fields: PlaceFields) => callService(apiClient.post(`${BASE}/godown/add`, fields), "Failed to create godown");
export const updateGodown = (id: string, fields: PlaceFields) =>
  callService(apiClient.post(`${BASE}/godown/update`, { _id: id, ...fields }), "Failed to update godown");

export const loadRooms = (parentGodown: string, start: number, end: number) =>
  callService<RoomRow[]>(apiClient.post(`${BASE}/room/view`, { parentGodown, index: { start, end } }));
export const searchRooms = async (parentGodown: string, query: string) =>
  rows(await callService<RoomRow[]>(apiClient.post(`${BASE}/room/search`, { query, parentGodown, index: searchIndex })));
export const addRoom = (parentGodown: string, fields: PlaceFields) =>
  callService(apiClient.post(`${BASE}/room/add`, { ...fields, parentGodown }), "Failed to create room");
export const updateRoom = (id: string, parentGodown: string, fields: PlaceFields) =>
  callService(apiClient.post(`${BASE}/room/update`, { _id: id, parentGodown, ...fields }), "Failed to update room");

export const loadRacks = (parentRoom: string, start: number, end: number) =>
  callService<RackRow[]>(apiClient.post(`${BASE}/rack/view`, { parentRoom, index: { start, end } }));
export const searchRacks = async (parentRoom: string, query: string) =>
  rows(await callService<RackRow[]>(apiClient.post(`${BASE}/rack/search`, { query, parentRoom, index: searchIndex })));
export const addRack = (parentRoom: string, fields: PlaceFields) =>
  callService(apiClient.post(`${BASE}/rack/add`, { ...fields, parentRoom }), "Failed to create rack");
export const updateRack = (id: string, parentRoom: string, fields: PlaceFields) =>
  callService(apiClient.post(`${BASE}/rack/update`, { _id: id, parentRoom, ...fields }), "Failed to update rack");

/** Rejects on any refusal, as the delete protocol expects; a failure without a message carries `fallback`. */
export const deletePlace = (kind: "godown" | "room" | "rack", id: string, fallback: string) =>
  requireServiceData(apiClient.post(`${BASE}/${kind}/delete`, { _id: id }), fallback);
