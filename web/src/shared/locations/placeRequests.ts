import { sendRequest, type DataResult } from "@/core/service";
import { godownViewRequest, rackViewRequest, roomViewRequest } from "@vornhal/model/requests";
import type { Place } from "./stockTree";

const places = (result: DataResult<Place[]>): Place[] => (result.ok ? result.data.map((place) => ({ _id: place._id, name: place.name })) : []);

/** The firm's godowns, the rooms of a godown and the racks of a room; a failure answers none. */
export const fetchGodowns = async () => places(await sendRequest(godownViewRequest, {}));
export const fetchRooms = async (parentGodown: string) => places(await sendRequest(roomViewRequest, { parentGodown }));
export const fetchRacks = async (parentRoom: string) => places(await sendRequest(rackViewRequest, { parentRoom }));
