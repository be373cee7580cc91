import { readFile } from "node:fs/promises";
import { z } from "zod";
import { hashPassword } from "../auth/passwords.ts";
import { fileKind, firmKind, userKind } from "../users/user-records.ts";
import type { NewRecord, RecordStore } from "./record-store.ts";

const recordBlock = z.record(z.string(), z.array(z.looseObject({ _id: z.string() })));
/** Besides `records`, any top-level block named "records:<topic>" holds records of the first firm, by kind. */
const isRecordBlockName = (name: string) => name === "records" || name.startsWith("records:");

const seedSchema = z.looseObject({
  firms: z.array(z.looseObject({ _id: z.string(), username: z.string().min(1) })).min(1),
  files: z.array(z.object({ _id: z.string(), firm: z.string(), filename: z.string(), mimeType: z.string(), base64: z.string() })).default([]),
  users: z.array(
    z.looseObject({
      _id: z.string(),
      firm: z.string(),
      username: z.string().min(1),
      firstName: z.string().min(1),
      lastName: z.string().default(""),
      password: z.string().min(8),
      permissions: z.record(z.string(), z.record(z.string(), z.unknown())),
    }),
  ),
  records: recordBlock.default({}),
});

export interface PreparedSeed {
  /** Every record with its kind, ready to insert; passwords already hashed. */
  readonly entries: ReadonlyArray<{ kind: string; record: NewRecord }>;
  readonly signInHints: ReadonlyArray<{ firmUsername: string; username: string; role: string; firstLogin: boolean }>;
}

/** Reads and checks the seed file once; the demo passwords in it are hashed here and not kept. */
export async function prepareSeed(seedFile: string): Promise<PreparedSeed> {
  const seed = seedSchema.parse(JSON.parse(await readFile(seedFile, "utf8")));
  const [firstFirm] = seed.firms;
  const firmIds = new Map(seed.firms.map((firm) => [firm.username, firm._id]));
  const firmIdOf = (username: string) => {
    const id = firmIds.get(username);
    if (!id) throw new Error(`seed: unknown firm "${username}"`);
    return id;
  };
  const entries: Array<{ kind: string; record: NewRecord }> = [];
  for (const firm of seed.firms) entries.push({ kind: firmKind, record: { ...firm, firmId: firm._id } });
  for (const { base64, firm, ...file } of seed.files) {
    const bytes = new Uint8Array(Buffer.from(base64, "base64"));
    entries.push({ kind: fileKind, record: { ...file, firmId: firmIdOf(firm), bytes, size: bytes.length } });
  }
  for (const { password, firm, ...user } of seed.users) {
    // A user is named once, by first and last name; `name` is that full name for the records that show it.
    const name = `${user.firstName} ${user.lastName}`.trim();
    entries.push({ kind: userKind, record: { ...user, name, firmId: firmIdOf(firm), passwordHash: await hashPassword(password) } });
  }
  for (const [name, block] of Object.entries(seed)) {
    if (!isRecordBlockName(name)) continue;
    for (const [kind, records] of Object.entries(recordBlock.parse(block))) {
      for (const record of records) entries.push({ kind, record: { ...record, firmId: firstFirm!._id } });
    }
  }
  const signInHints = seed.users.map((user) => ({
    firmUsername: user.firm,
    username: user.username,
    role: String(user.role ?? ""),
    firstLogin: user.isFirstLogin === true,
  }));
  return { entries, signInHints };
}

export function loadSeed(store: RecordStore, seed: PreparedSeed): void {
  store.clear();
  for (const { kind, record } of seed.entries) store.load(kind, record);
}
