import { copyRecordValue } from "./copy-record.ts";
import { newObjectId, unguessableObjectId } from "./object-id.ts";

/** Every record belongs to one firm and is addressed by `_id`. */
export interface StoredRecord {
  _id: string;
  firmId: string;
  createdAt?: string;
  updatedAt?: string;
  [field: string]: unknown;
}

/** A copy of a record that `select` or `peek` showed, free to change and hand on. */
export const copyOf = (record: Readonly<StoredRecord>): StoredRecord => copyRecordValue(record) as StoredRecord;

export type NewRecord = Omit<StoredRecord, "_id"> & { _id?: string };

/**
 * The in-memory store, one collection per record type name ("Customer", "User", …).
 * Reads hand out copies, so no caller changes a stored record by accident.
 */
export class RecordStore {
  private collections = new Map<string, Map<string, StoredRecord>>();
  /** Writes so far of each kind: an index built at another count is stale. */
  private writes = new Map<string, number>();
  /** Records by the value of one field ("<kind> <field>"), each value's in insertion order; built when first asked for. */
  private indexes = new Map<string, { writes: number; byValue: Map<unknown, StoredRecord[]> }>();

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
    return copyRecordValue(this.put(kind, record));
  }

  /** Stores a copy of the record like `insert`, without handing a copy back (loading a seed). */
  load(kind: string, record: NewRecord): void {
    this.put(kind, record);
  }

  private put(kind: string, record: NewRecord): StoredRecord {
    const now = new Date().toISOString();
    const _id = record._id ?? (this.unguessableKinds.has(kind) ? unguessableObjectId() : newObjectId());
    const stored = { createdAt: now, updatedAt: now, ...copyRecordValue(record), _id } as StoredRecord;
    this.collection(kind).set(stored._id, stored);
    this.wrote(kind);
    return stored;
  }

  private wrote(kind: string): void {
    this.writes.set(kind, (this.writes.get(kind) ?? 0) + 1);
  }

  get(kind: string, id: string): StoredRecord | undefined {
    const record = this.collections.get(kind)?.get(id);
    return record ? copyRecordValue(record) : undefined;
  }

  /** The firm's records of a kind, in insertion order. */
  list(kind: string, firmId: string, predicate: (record: StoredRecord) => boolean = () => true): StoredRecord[] {
    const out: StoredRecord[] = [];
    for (const record of this.collections.get(kind)?.values() ?? []) {
      if (record.firmId === firmId && predicate(record)) out.push(copyRecordValue(record));
    }
    return out;
  }

  /**
   * The firm's matching records of a kind as stored, in insertion order, without copying them: for
   * reads that filter, count or sort many records and answer a few (a page). The caller must not
   * change what it is shown, and copies (`copyOf`) what it hands on.
   */
  select(kind: string, firmId: string, predicate: (record: Readonly<StoredRecord>) => boolean = () => true): ReadonlyArray<Readonly<StoredRecord>> {
    const out: Array<Readonly<StoredRecord>> = [];
    for (const record of this.collections.get(kind)?.values() ?? []) {
      if (record.firmId === firmId && predicate(record)) out.push(record);
    }
    return out;
  }

  /**
   * Like `select`, for the records whose `field` holds `value`, read through an index of the kind by
   * that field instead of a scan: the same records in the same order. The index is built on the first
   * such read and again after any write of the kind.
   */
  selectWhere(
    kind: string,
    firmId: string,
    field: string,
    value: unknown,
    predicate: (record: Readonly<StoredRecord>) => boolean = () => true,
  ): ReadonlyArray<Readonly<StoredRecord>> {
    const key = `${kind} ${field}`;
    const writes = this.writes.get(kind) ?? 0;
    let index = this.indexes.get(key);
    if (!index || index.writes !== writes) {
      const byValue = new Map<unknown, StoredRecord[]>();
      for (const record of this.collections.get(kind)?.values() ?? []) {
        const records = byValue.get(record[field]);
        if (records) records.push(record);
        else byValue.set(record[field], [record]);
      }
      index = { writes, byValue };
      this.indexes.set(key, index);
    }
    return (index.byValue.get(value) ?? []).filter((record) => record.firmId === firmId && predicate(record));
  }

  /** How many of the firm's records of a kind match, without copying any. */
  count(kind: string, firmId: string, predicate: (record: Readonly<StoredRecord>) => boolean = () => true): number {
    let count = 0;
    for (const record of this.collections.get(kind)?.values() ?? []) {
      if (record.firmId === firmId && predicate(record)) count += 1;
    }
    return count;
  }

  /** One record as stored, without a copy; the same care as `select`. */
  peek(kind: string, id: string): Readonly<StoredRecord> | undefined {
    return this.collections.get(kind)?.get(id);
  }

  /** Records of a kind across firms (sign-in looks firms up by their user name). */
  find(kind: string, predicate: (record: StoredRecord) => boolean): StoredRecord | undefined {
    for (const record of this.collections.get(kind)?.values() ?? []) {
      if (predicate(record)) return copyRecordValue(record);
    }
    return undefined;
  }

  /** Matching records of a kind across firms. */
  findAll(kind: string, predicate: (record: StoredRecord) => boolean): StoredRecord[] {
    return [...(this.collections.get(kind)?.values() ?? [])].filter(predicate).map((record) => copyRecordValue(record));
  }

  update(kind: string, id: string, patch: Record<string, unknown>): StoredRecord | undefined {
    const record = this.collections.get(kind)?.get(id);
    if (!record) return undefined;
    Object.assign(record, copyRecordValue(patch), { _id: record._id, firmId: record.firmId, updatedAt: new Date().toISOString() });
    this.wrote(kind);
    return copyRecordValue(record);
  }

  /** Removes one record; false when there was none. */
  remove(kind: string, id: string): boolean {
    this.wrote(kind);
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
    this.indexes = new Map();
  }
}
