import type { ModalSize } from "../modals";

/** Closes every open modal, then navigates. */
export type NavigateAfterClosing = (path: string) => void;

/** What is known of the record to open: its id, and any fields the caller already has. */
export type RecordRow = { _id?: string; [field: string]: unknown };

export type RecordOpenerContext = {
  id: string;
  row: RecordRow;
  navigate: NavigateAfterClosing;
  /** The modal size the caller asks for; each opener has its own default. */
  size?: ModalSize;
};

export type NotOpenable = { notOpenable: true; message?: string };
export const notOpenable = (message?: string): NotOpenable => ({ notOpenable: true, message });

/** Opens one record (resolving once its modal closes); return `notOpenable(...)` when this row cannot be opened. */
export type RecordOpener = (context: RecordOpenerContext) => Promise<void | NotOpenable> | void | NotOpenable;

const openers = new Map<string, RecordOpener>();

/**
 * Each subsystem registers the openers of its own record types at start (a later
 * registration replaces an earlier one), so that any layer can open a record of a
 * later one by its record type name without importing it.
 */
export function registerRecordOpener(type: string, opener: RecordOpener): () => void {
  openers.set(type, opener);
  return () => {
    if (openers.get(type) === opener) openers.delete(type);
  };
}

/** The opener registered for a record type, if any. */
export const registeredRecordOpener = (type: string): RecordOpener | undefined => openers.get(type);
