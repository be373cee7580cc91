import type { ReactNode } from "react";
import { Labelled, fieldBoxClass } from "@/shared/forms";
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
    <Labelled label={label}>
      <span className="flex items-center gap-2">
        <input type="date" aria-label={`${label} from`} className={fieldBoxClass()} value={boundToDay(start)} onChange={(event) => onChange(dayToBound(event.target.value), end)} />
        <span className="text-muted">to</span>
        <input type="date" aria-label={`${label} to`} className={fieldBoxClass()} value={boundToDay(end)} onChange={(event) => onChange(start, endBound(event.target.value))} />
      </span>
    </Labelled>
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
