import type { CalendarDay } from "@vornhal/model/numbering";
import { firmCalendarDayOf } from "../../util/firm-day.ts";
import type { NewRecord } from "../record-store.ts";
import { SeededRandom } from "./seeded-random.ts";

const dayMs = 86_400_000;
/** 1 Apr 2024, 00:00 in the firm's zone (Asia/Kolkata, UTC+05:30): the first day of the generated years. */
export const scaleAnchor = Date.UTC(2024, 2, 31, 18, 30);
/** 1 Dec 2026, 00:00 in the firm's zone: nothing generated happens on or after it. */
export const scaleEnd = Date.UTC(2026, 10, 30, 18, 30);
export const scaleDays = Math.round((scaleEnd - scaleAnchor) / dayMs);

/** Each generated kind numbers its ids in a range of its own, so ids never collide with each other or the demo's. */
export const idRanges = {
  make: 1,
  head: 2,
  code: 3,
  customer: 4,
  contact: 5,
  supplier: 6,
  supplierContact: 7,
  godown: 8,
  room: 9,
  rack: 10,
  enquiry: 11,
  enquiryLine: 12,
  order: 13,
  orderLine: 14,
  delivery: 15,
  event: 16,
  eventLine: 17,
  invitation: 18,
  purchaseOrder: 19,
  purchaseOrderLine: 20,
  purchaseOrderMail: 21,
  arrival: 22,
  arrivalLine: 23,
  movement: 24,
  counter: 25,
} as const;

/** A 24-hex-digit id of a generated record: a fixed mark, the kind's range and the record's number. */
export const scaleId = (range: number, number: number) => `5ca1ed${range.toString(16).padStart(2, "0")}${number.toString(16).padStart(16, "0")}`;

export const isoOf = (time: number) => new Date(time).toISOString();

/** What every part of the generator shares: the random sequence, the firm and its users, and the kinds made so far. */
export class ScaleContext {
  readonly random: SeededRandom;
  readonly entries: Array<{ kind: string; record: NewRecord }> = [];
  private readonly counts = new Map<string, number>();
  private readonly days = new Map<number, CalendarDay>();

  constructor(
    seedNumber: number,
    readonly firmId: string,
    /** The users who create and approve records: the administrator first. */
    readonly userIds: readonly string[],
  ) {
    this.random = new SeededRandom(seedNumber);
  }

  get adminId(): string {
    return this.userIds[0]!;
  }

  /** Adds a record of the firm; the answer is the record as it will be stored, still open to the generator's last touches. */
  add(kind: string, record: Omit<NewRecord, "firmId">): NewRecord {
    const stored = { ...record, firmId: this.firmId };
    this.entries.push({ kind, record: stored });
    this.counts.set(kind, (this.counts.get(kind) ?? 0) + 1);
    return stored;
  }

  countOf(kind: string): number {
    return this.counts.get(kind) ?? 0;
  }

  recordCounts(): Record<string, number> {
    return Object.fromEntries(this.counts);
  }

  /** A moment of office hours (10:00 to 18:00 in the firm's zone) on day `day` after the anchor. */
  timeOnDay(day: number): number {
    return scaleAnchor + Math.min(Math.max(day, 0), scaleDays - 1) * dayMs + (10 * 60 + this.random.int(0, 8 * 60 - 1)) * 60_000;
  }

  /** A moment `minDays` to `maxDays` after `time`, never past the generated years. */
  later(time: number, minDays: number, maxDays: number): number {
    const next = time + this.random.int(minDays * 24 * 60, maxDays * 24 * 60) * 60_000;
    return Math.min(next, scaleEnd - 60_000);
  }

  /**
   * The firm's calendar day of a generated moment, worked out once per day: the generated days all
   * start at the anchor's midnight and last 24 hours (the firm's zone keeps no summer time).
   */
  dayOf(time: number): CalendarDay {
    const index = Math.floor((time - scaleAnchor) / dayMs);
    let day = this.days.get(index);
    if (!day) {
      day = firmCalendarDayOf(time);
      this.days.set(index, day);
    }
    return day;
  }

  user(): string {
    return this.random.pick(this.userIds);
  }
}

export const dayLength = dayMs;
