import { z } from "zod";

export const godownSchema = z.object({
  name: z.string().trim().min(1, { error: "Godown name is required" }),
  description: z.string().trim().default(""),
});
export type Godown = z.infer<typeof godownSchema>;

export const roomSchema = godownSchema.extend({
  parentGodown: z.string().min(1, { error: "Parent godown is required" }),
});
export type Room = z.infer<typeof roomSchema>;

export const rackSchema = godownSchema.extend({
  parentRoom: z.string().min(1, { error: "Parent room is required" }),
});
export type Rack = z.infer<typeof rackSchema>;
