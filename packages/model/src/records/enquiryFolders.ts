import { z } from "zod";
import { longText, requiredText } from "../common";

/** A folder colour as stored: "#" and six hex digits. */
export const folderColorPattern = /^#[0-9a-fA-F]{6}$/;

export const defaultFolderColor = "#3b82f6";

/** The colours offered as swatches. */
export const folderSwatches = ["#ef4444", "#f97316", "#eab308", "#22c55e", "#06b6d4", "#3b82f6", "#8b5cf6", "#ec4899", "#f43f5e"] as const;

/** What `records/enquiry-folder/add` takes (and, with `_id`, `update`). */
export const enquiryFolderForm = z.object({
  name: requiredText("Folder name is required"),
  description: longText().default(""),
  color: z
    .string()
    .regex(folderColorPattern, "Colour must be # followed by six hex digits")
    .transform((color) => color.toLowerCase()),
});
export type EnquiryFolderForm = z.input<typeof enquiryFolderForm>;
