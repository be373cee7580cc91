import { z } from "zod";
import { defineRequest } from "./serviceRequest";

/** A product's stock at each place it has been held, godown by godown (quantities may be negative). */
const stockRack = z.object({ rackId: z.string(), rackName: z.string(), qty: z.number() });
const stockRoom = z.object({ roomId: z.string(), roomName: z.string(), totalQty: z.number(), racks: z.array(stockRack) });
const stockGodown = z.object({ godownId: z.string(), godownName: z.string(), totalQty: z.number(), rooms: z.array(stockRoom) });

/** Where a product code lies, godown by godown, room by room, rack by rack, as the stock pickers show it. */
export const stockByProductCodeRequest = defineRequest("/api/v1/inventory/view/stock-by-product-code", {
  body: z.object({ productCodeId: z.string({ error: "productCodeId is required" }).min(1, "productCodeId is required") }),
  reply: z.object({ locations: z.array(stockGodown) }),
});
