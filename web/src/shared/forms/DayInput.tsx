import { DateField } from "@heroui/react";
import { parseDate, parseDateTime, type CalendarDate, type CalendarDateTime } from "@internationalized/date";
import { useMemo, useRef, type ReactNode } from "react";
import { I18nProvider, Label } from "react-aria-components";
import { mergeClassNames } from "@/core/theme";
import { fieldBoxClass } from "./FormFields";

/** The firm writes days day first, whatever language the browser speaks. */
const FIRM_LOCALE = "en-IN";

export type DayInputProps = {
  /** The field's name: `DayField` shows it, `DayInput` only gives it to assistive technology. */
  label: string;
  /** "YYYY-MM-DD", or "YYYY-MM-DDTHH:mm" with `withTime`; "" when empty. */
  value: string;
  /** Called with a complete day (in `value`'s form), or "" once every part is cleared or the field is left with a part empty. */
  onChange: (value: string) => void;
  /** The earliest and latest values offered, in `value`'s form; outside them the field shows as invalid. */
  min?: string;
  max?: string;
  /** Adds hours and minutes, on a 24-hour clock. */
  withTime?: boolean;
  error?: string;
  isDisabled?: boolean;
  className?: string;
};

type DayValue = CalendarDate | CalendarDateTime;

/** The library's value of a text, or null for none or a malformed one. */
function readValue(text: string | undefined, withTime: boolean): DayValue | null {
  if (!text) return null;
  try {
    return withTime ? parseDateTime(text) : parseDate(text);
  } catch {
    return null;
  }
}

/** "YYYY-MM-DD" or "YYYY-MM-DDTHH:mm" of a picked value. */
const writeValue = (value: DayValue | null, withTime: boolean) => (value ? value.toString().slice(0, withTime ? 16 : 10) : "");

type DayBoxProps = DayInputProps & { showLabel: boolean };

function DayBox({ label, value, onChange, min, max, withTime = false, error, isDisabled, className, showLabel }: DayBoxProps) {
  // The same text must give the same object: a new one would wipe a day half typed.
  const picked = useMemo(() => readValue(value, withTime), [value, withTime]);
  const earliest = useMemo(() => readValue(min, withTime) ?? undefined, [min, withTime]);
  const latest = useMemo(() => readValue(max, withTime) ?? undefined, [max, withTime]);
  const fieldRef = useRef<HTMLDivElement>(null);
  // The library keeps the last whole day while a part is emptied; a field left showing an empty
  // part holds no day, as a native date input would, so the day the user erased is not sent.
  const leave = () => {
    if (value && fieldRef.current?.querySelector('[data-type][data-placeholder="true"]')) onChange("");
  };
  return (
    <I18nProvider locale={FIRM_LOCALE}>
      <DateField<DayValue>
        ref={fieldRef}
        aria-label={showLabel ? undefined : label}
        value={picked}
        onBlur={leave}
        onChange={(next) => onChange(writeValue(next, withTime))}
        minValue={earliest}
        maxValue={latest}
        granularity={withTime ? "minute" : "day"}
        hourCycle={24}
        shouldForceLeadingZeros
        isDisabled={isDisabled}
        isInvalid={Boolean(error) || undefined}
        className={mergeClassNames("flex w-full flex-col gap-1", className)}
      >
        {showLabel ? <Label className="font-medium">{label}</Label> : null}
        <DateField.Input className={mergeClassNames(fieldBoxClass(error), "flex items-center")}>
          {(segment) => <DateField.Segment segment={segment} />}
        </DateField.Input>
      </DateField>
    </I18nProvider>
  );
}

/**
 * A day typed or stepped part by part, shown day/month/year (dd/mm/yyyy) in the firm's locale
 * whatever the browser's, and read and written as the text of a date input. `label` only names
 * it; a visible label beside it is the caller's (see `DayField`).
 */
export const DayInput = (props: DayInputProps) => <DayBox {...props} showLabel={false} />;

/**
 * A `DayInput` under its visible label, the error below: the look of `Labelled`. The label is the
 * field's own, not a <label> around it, which would lead a click to the field's hidden native input.
 */
export function DayField({ error, className, ...props }: DayInputProps) {
  return (
    <div className={mergeClassNames("flex flex-col gap-1 text-sm", className)}>
      <DayBox {...props} error={error} showLabel />
      {error ? <span className="text-xs text-danger">{error}</span> : null}
    </div>
  );
}

/** A titled row of two day inputs, from and to; each input names itself, no <label> wraps them. */
export function DayRangeBox({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1 text-sm">
      <span className="font-medium">{title}</span>
      <span className="flex items-center gap-2">{children}</span>
    </div>
  );
}
