import { z } from "zod";
import { godownSchema, rackSchema, roomSchema } from "../records/locations";
import { maxRecordQueryLength } from "./records";
import { defineRequest } from "./serviceRequest";

const maxPlacePage = 10_000;

/** `index` {start, end}: positions `start` to `end` − 1, at most 10,000 at a time. */
export const placeIndexRange = z
  .object({ start: z.number().int().min(0), end: z.number().int().min(0) })
  .transform(({ start, end }) => ({ start, end: Math.min(Math.max(end, start), start + maxPlacePage) }));

/** A search text, trimmed. */
export const placeSearchText = z
  .string()
  .transform((text) => text.trim())
  .refine((text) => text.length <= maxRecordQueryLength, { error: "The search text is too long." });

/** Without an index a view answers every place (the stock forms load whole lists). */
export const placeViewBody = z.object({ index: placeIndexRange.default({ start: 0, end: maxPlacePage }) });
/** Without an index a search answers the first 30 matches. */
export const placeSearchBody = z.object({ query: placeSearchText, index: placeIndexRange.optional() });

/** The service reads the id itself, so a bad one is refused as not found, as for every place. */
const placeId = { _id: z.unknown() };
export const placeDeleteBody = z.object(placeId).passthrough();

const placeColumns = { _id: z.string(), name: z.string(), description: z.string() };

/** A godown as its list shows it, with how many rooms and racks it holds. */
export const godownRow = z.object({ ...placeColumns, roomCount: z.number(), rackCount: z.number() });
export const roomRow = z.object({ ...placeColumns, parentGodown: z.string(), rackCount: z.number() });
export const rackRow = z.object({ ...placeColumns, parentRoom: z.string() });
export type GodownRow = z.infer<typeof godownRow>;
export type RoomRow = z.infer<typeof roomRow>;
export type RackRow = z.infer<typeof rackRow>;

const savedId = z.object({ _id: z.string() });
const inGodown = { parentGodown: z.string() };
const inRoom = { parentRoom: z.string() };

export const godownViewRequest = defineRequest("/api/v1/records/warehouse/godown/view", { body: placeViewBody, reply: z.array(godownRow) });
export const godownSearchRequest = defineRequest("/api/v1/records/warehouse/godown/search", { body: placeSearchBody, reply: z.array(godownRow) });
export const godownAddRequest = defineRequest("/api/v1/records/warehouse/godown/add", { body: godownSchema, reply: savedId });
export const godownUpdateRequest = defineRequest("/api/v1/records/warehouse/godown/update", { body: godownSchema.extend(placeId), reply: savedId });
export const godownDeleteRequest = defineRequest("/api/v1/records/warehouse/godown/delete", { body: placeDeleteBody, reply: z.null() });

/** The parent of a room or rack read is checked by the service as a place of the firm. */
export const roomViewRequest = defineRequest("/api/v1/records/warehouse/room/view", {
  body: placeViewBody.extend(inGodown),
  reply: z.array(roomRow),
});
export const roomSearchRequest = defineRequest("/api/v1/records/warehouse/room/search", {
  body: placeSearchBody.extend(inGodown),
  reply: z.array(roomRow),
});
export const roomAddRequest = defineRequest("/api/v1/records/warehouse/room/add", { body: roomSchema, reply: savedId });
export const roomUpdateRequest = defineRequest("/api/v1/records/warehouse/room/update", { body: roomSchema.extend(placeId), reply: savedId });
export const roomDeleteRequest = defineRequest("/api/v1/records/warehouse/room/delete", { body: placeDeleteBody, reply: z.null() });

export const rackViewRequest = defineRequest("/api/v1/records/warehouse/rack/view", { body: placeViewBody.extend(inRoom), reply: z.array(rackRow) });
export const rackSearchRequest = defineRequest("/api/v1/records/warehouse/rack/search", {
  body: placeSearchBody.extend(inRoom),
  reply: z.array(rackRow),
});
export const rackAddRequest = defineRequest("/api/v1/records/warehouse/rack/add", { body: rackSchema, reply: savedId });
export const rackUpdateRequest = defineRequest("/api/v1/records/warehouse/rack/update", { body: rackSchema.extend(placeId), reply: savedId });
export const rackDeleteRequest = defineRequest("/api/v1/records/warehouse/rack/delete", { body: placeDeleteBody, reply: z.null() });

/** A product's stock at each place it has been held, godown by godown (quantities may be negative). */
const stockRack = z.object({ rackId: z.string(), rackName: z.string().optional(), qty: z.number() });
const stockRoom = z.object({ roomId: z.string(), roomName: z.string().optional(), totalQty: z.number(), racks: z.array(stockRack) });
const stockGodown = z.object({ godownId: z.string(), godownName: z.string().optional(), totalQty: z.number(), rooms: z.array(stockRoom) });
export const placeStockTree = z.array(stockGodown);
export type StockRack = z.infer<typeof stockRack>;
export type StockRoom = z.infer<typeof stockRoom>;
export type StockGodown = z.infer<typeof stockGodown>;
export type PlaceStockTree = z.infer<typeof placeStockTree>;
