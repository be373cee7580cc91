import { create } from "zustand";

export type UpdateSource = "builtin" | "manual" | "platform-unavailable" | "external";
export type UpdatePhase = "idle" | "downloading" | "installing" | "error";

/** What the checker found; held until the program ends. */
export type UpdateInformation = {
  version: string;
  currentVersion: string;
  notes?: string;
  source: UpdateSource;
  manualUrl?: string;
  manualFilename?: string;
  manualSignature?: string;
  /** The built-in updater's id of the update (source `builtin`). */
  builtinRid?: number;
};

type UpdateCheckerState = {
  info: UpdateInformation | null;
  phase: UpdatePhase;
  downloadedBytes: number;
  totalBytes: number | null;
};

export const updateCheckerStore = create<UpdateCheckerState>()(() => ({
  info: null,
  phase: "idle",
  downloadedBytes: 0,
  totalBytes: null,
}));

/** Sources that install by themselves; the others ask first. */
export function installsByItself(source: UpdateSource): boolean {
  return source === "builtin" || source === "manual";
}

/** The dialog shows at once for the asking sources, and for the others only after a failure. */
export function isUpdateDialogVisible(state: Pick<UpdateCheckerState, "info" | "phase">): boolean {
  if (!state.info) return false;
  return !installsByItself(state.info.source) || state.phase === "error";
}
