import type { ReactNode } from "react";
import { DayInput, DayRangeBox } from "@/shared/forms";
import { Button } from "@/shared/kit";

/** A day picked in a date field ("YYYY-MM-DD") as the text of its UTC midnight, and back. */
export const dayToBound = (day: string) => (day ? String(Date.parse(`${day}T00:00:00Z`)) : undefined);
/** The last millisecond of a picked day, in UTC, as text. */
export const dayEndBound = (day: string) => (day ? String(Date.parse(`${day}T23:59:59.999Z`)) : undefined);
export const boundToDay = (bound: string | undefined) => (bound ? new Date(Number(bound)).toISOString().slice(0, 10) : "");

/** A titled group of an advanced filter form. */
export function Section({ title, hint, children }: { title: string; hint?: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-3 rounded-2xl border border-border p-4">
      <div>
        <h3 className="text-sm font-semibold">{title}</h3>
        {hint ? <p className="text-xs text-muted">{hint}</p> : null}
      </div>
      {children}
    </section>
  );
}

type DayRangeProps = {
  label: string;
  start?: string;
  end?: string;
  onChange: (start?: string, end?: string) => void;
  /** The end is kept as its day's last millisecond rather than its midnight. */
  endOfDay?: boolean;
};

/** A from–to pair of days, the start kept as the text of its UTC midnight. */
export function DayRange({ label, start, end, onChange, endOfDay = false }: DayRangeProps) {
  const endBound = endOfDay ? dayEndBound : dayToBound;
  return (
    <DayRangeBox title={label}>
      <DayInput label={`${label} from`} value={boundToDay(start)} onChange={(day) => onChange(dayToBound(day), end)} />
      <span className="text-muted">to</span>
      <DayInput label={`${label} to`} value={boundToDay(end)} onChange={(day) => onChange(start, endBound(day))} />
    </DayRangeBox>
  );
}

/** "Reset all" empties the form; "Apply filters" closes it with what it holds. */
export function FilterModalFooter({ onReset, onApply }: { onReset: () => void; onApply: () => void }) {
  return (
    <div className="flex justify-end gap-3">
      <Button variant="secondary" onPress={onReset}>
        Reset all
      </Button>
      <Button onPress={onApply}>Apply filters</Button>
    </div>
  );
}
