import { godownSchema, rackSchema, roomSchema } from "@vornhal/model/records/locations";
import type { ModalSize } from "@/core/modals";

/** How the forms and deletes of one kind of place speak and size themselves. */
export type PlaceWording = {
  /** The request path's kind, and the lower-case word of the texts. */
  kind: "godown" | "room" | "rack";
  /** The where-used record type, and the capitalised word of the texts. */
  target: "Godown" | "Room" | "Rack";
  nameLabel: string;
  schema: typeof godownSchema;
  sizes: { add: ModalSize; edit: ModalSize; confirmDelete: ModalSize };
  deleteWarning: string;
};

const nameAndDescription = { name: true, description: true } as const;

export const placeWordings: Record<PlaceWording["kind"], PlaceWording> = {
  godown: {
    kind: "godown",
    target: "Godown",
    nameLabel: "Name",
    schema: godownSchema,
    sizes: { add: "lg", edit: "lg", confirmDelete: "sm" },
    deleteWarning: "Deletion will fail if the godown contains rooms or is referenced by historical stock movements.",
  },
  room: {
    kind: "room",
    target: "Room",
    nameLabel: "Room Name",
    schema: roomSchema.pick(nameAndDescription),
    sizes: { add: "sm", edit: "lg", confirmDelete: "sm" },
    deleteWarning: "Deletion will fail if the room contains racks or is referenced by historical stock movements.",
  },
  rack: {
    kind: "rack",
    target: "Rack",
    nameLabel: "Rack Name",
    schema: rackSchema.pick(nameAndDescription),
    sizes: { add: "md", edit: "lg", confirmDelete: "lg" },
    deleteWarning: "Deletion will fail if this rack is referenced by historical stock movements.",
  },
};
