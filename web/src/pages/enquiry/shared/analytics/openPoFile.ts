import { fileViewer } from "@/features/fileViewer";
import type { OpenPoFile } from "@/features/sales";

/** PO documents open in the file viewer only. */
export const openPoFile: OpenPoFile = ({ data, mimeType, filename }) => fileViewer.getState().open({ type: "blob", data, mimeType, filename });
