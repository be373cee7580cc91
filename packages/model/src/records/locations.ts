import { z } from "zod";
import { atMost, requiredText, textLimits } from "../common";

export const godownSchema = z.object({
  name: requiredText("Godown name is required"),
  description: z.string().trim().max(textLimits.long, atMost(textLimits.long)).default(""),
});
export type Godown = z.infer<typeof godownSchema>;

export const roomSchema = godownSchema.extend({
  name: requiredText("Room name is required"),
  parentGodown: z.string().min(1, { error: "Parent godown is required" }),
});
export type Room = z.infer<typeof roomSchema>;

export const rackSchema = godownSchema.extend({
  name: requiredText("Rack name is required"),
  parentRoom: z.string().min(1, { error: "Parent room is required" }),
});
export type Rack = z.infer<typeof rackSchema>;
