import { apiClient, callService } from "@/core/service";
import type { Place } from "./stockTree";

const BASE = "/api/v1/records/warehouse";

const places = async (path: string, body?: object): Promise<Place[]> => {
  const result = await callService<Place[]>(apiClient.post(`${BASE}/${path}`, body));
  return result.ok && Array.isArray(result.data) ? result.data.map((place) => ({ _id: place._id, name: place.name })) : [];
};

/** The firm's godowns, the rooms of a godown and the racks of a room; a failure answers none. */
export const fetchGodowns = () => places("godown/view");
export const fetchRooms = (parentGodown: string) => places("room/view", { parentGodown });
export const fetchRacks = (parentRoom: string) => places("rack/view", { parentRoom });
