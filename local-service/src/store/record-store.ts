import { newObjectId, unguessableObjectId } from "./object-id.ts";

/** Every record belongs to one firm and is addressed by `_id`. */
export interface StoredRecord {
  _id: string;
  firmId: string;
  createdAt?: string;
  updatedAt?: string;
  [field: string]: unknown;
}

export type NewRecord = Omit<StoredRecord, "_id"> & { _id?: string };

/**
 * The in-memory store, one collection per record type name ("Customer", "User", …).
 * Reads hand out copies, so no caller changes a stored record by accident.
 */
export class RecordStore {
  private collections = new Map<string, Map<string, StoredRecord>>();

  /** `unguessableKinds`: kinds whose new records get random ids, never one near another's. */
  constructor(private readonly unguessableKinds: ReadonlySet<string> = new Set()) {}

  private collection(kind: string): Map<string, StoredRecord> {
    let records = this.collections.get(kind);
    if (!records) {
      records = new Map();
      this.collections.set(kind, records);
    }
    return records;
  }

  insert(kind: string, record: NewRecord): StoredRecord {
    const now = new Date().toISOString();
    const _id = record._id ?? (this.unguessableKinds.has(kind) ? unguessableObjectId() : newObjectId());
    const stored = { createdAt: now, updatedAt: now, ...structuredClone(record), _id } as StoredRecord;
    this.collection(kind).set(stored._id, stored);
    return structuredClone(stored);
  }

  get(kind: string, id: string): StoredRecord | undefined {
    const record = this.collections.get(kind)?.get(id);
    return record ? structuredClone(record) : undefined;
  }

  /** The firm's records of a kind, in insertion order. */
  list(kind: string, firmId: string, predicate: (record: StoredRecord) => boolean = () => true): StoredRecord[] {
    const out: StoredRecord[] = [];
    for (const record of this.collections.get(kind)?.values() ?? []) {
      if (record.firmId === firmId && predicate(record)) out.push(structuredClone(record));
    }
    return out;
  }

  /** Records of a kind across firms (sign-in looks firms up by their user name). */
  find(kind: string, predicate: (record: StoredRecord) => boolean): StoredRecord | undefined {
    for (const record of this.collections.get(kind)?.values() ?? []) {
      if (predicate(record)) return structuredClone(record);
    }
    return undefined;
  }

  /** Matching records of a kind across firms. */
  findAll(kind: string, predicate: (record: StoredRecord) => boolean): StoredRecord[] {
    return [...(this.collections.get(kind)?.values() ?? [])].filter(predicate).map((record) => structuredClone(record));
  }

  update(kind: string, id: string, patch: Record<string, unknown>): StoredRecord | undefined {
    const record = this.collections.get(kind)?.get(id);
    if (!record) return undefined;
    Object.assign(record, structuredClone(patch), { _id: record._id, firmId: record.firmId, updatedAt: new Date().toISOString() });
    return structuredClone(record);
  }

  /** Removes one record; false when there was none. */
  remove(kind: string, id: string): boolean {
    return this.collections.get(kind)?.delete(id) ?? false;
  }

  /**
   * Visits every record of every kind as stored, without copying: for scans over the whole store
   * (which records name a file). The visitor must not change what it is shown.
   */
  forEachRecord(visit: (kind: string, record: Readonly<StoredRecord>) => void): void {
    for (const [kind, records] of this.collections) for (const record of records.values()) visit(kind, record);
  }

  clear(): void {
    this.collections = new Map();
  }
}
