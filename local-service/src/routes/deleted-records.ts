import type { StoredRecord } from "../store/record-store.ts";

/**
 * A record deleted while others still named it stays in the store, marked deleted, so those
 * references keep their stored name. Lists, searches and writes treat it as gone; a read by
 * id still answers, with `deleted` true, so pages can show the name marked as deleted.
 */
export const isDeleted = (record: StoredRecord): boolean => record.deleted === true;

export const isLive = (record: StoredRecord): boolean => !isDeleted(record);

/** The patch that marks a record deleted. */
export const deletedMark = () => ({ deleted: true, deletedAt: new Date().toISOString() });
