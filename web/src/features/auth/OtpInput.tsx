import { useRef, type ClipboardEvent, type KeyboardEvent } from "react";
import { recoveryCodeLength } from "@vornhal/model/auth";

export function emptyOtpSlots(): string[] {
  return Array.from({ length: recoveryCodeLength }, () => "");
}

export function otpValue(slots: readonly string[]): string {
  return slots.join("").slice(0, recoveryCodeLength);
}

const digitsOf = (text: string) => text.replace(/\D/g, "");

type OtpInputProps = {
  /** One digit or "" per box. */
  slots: readonly string[];
  onChange: (slots: string[], value: string) => void;
  /** Called as soon as all eight boxes hold a digit. */
  onComplete: (value: string) => void;
  disabled?: boolean;
};

/** Eight one-digit boxes for the mailed verification code. */
export function OtpInput({ slots, onChange, onComplete, disabled = false }: OtpInputProps) {
  const boxes = useRef<Array<HTMLInputElement | null>>([]);
  const focusBox = (index: number) => boxes.current[Math.max(0, Math.min(recoveryCodeLength - 1, index))]?.focus();

  function report(next: string[]) {
    const value = otpValue(next);
    onChange(next, value);
    if (next.every((slot) => slot !== "")) onComplete(value);
  }

  /** Writes digits from box `start` onward and focuses the box after the last one written. */
  function fillFrom(start: number, digits: string, clearRest: boolean) {
    const next = clearRest ? emptyOtpSlots() : [...slots];
    const written = digits.slice(0, recoveryCodeLength - start);
    [...written].forEach((digit, offset) => {
      next[start + offset] = digit;
    });
    report(next);
    focusBox(start + written.length);
  }

  function typed(index: number, text: string) {
    let digits = digitsOf(text);
    if (text === "") {
      const next = [...slots];
      next[index] = "";
      report(next);
      return;
    }
    if (!digits) return;
    const previous = slots[index] ?? "";
    // Typing into a filled box gives the old digit and the new one: keep the new one.
    if (previous && digits.length === 2) digits = digits.startsWith(previous) ? digits.slice(1) : digits.slice(0, 1);
    fillFrom(index, digits, false);
  }

  function keyDown(index: number, event: KeyboardEvent<HTMLInputElement>) {
    if (event.key === "Backspace") {
      event.preventDefault();
      const next = [...slots];
      if (next[index]) {
        next[index] = "";
        report(next);
      } else if (index > 0) {
        next[index - 1] = "";
        report(next);
        focusBox(index - 1);
      }
    } else if (event.key === "ArrowLeft") {
      event.preventDefault();
      focusBox(index - 1);
    } else if (event.key === "ArrowRight") {
      event.preventDefault();
      focusBox(index + 1);
    }
  }

  function pasted(event: ClipboardEvent<HTMLInputElement>) {
    event.preventDefault();
    const digits = digitsOf(event.clipboardData.getData("text"));
    if (digits) fillFrom(0, digits, true);
  }

  return (
    <div className="fp-otp-row">
      {slots.map((slot, index) => (
        <input
          key={index}
          ref={(element) => {
            boxes.current[index] = element;
          }}
          className="fp-otp-box"
          aria-label={`Digit ${index + 1}`}
          inputMode="numeric"
          autoComplete={index === 0 ? "one-time-code" : "off"}
          value={slot}
          disabled={disabled}
          onChange={(event) => typed(index, event.target.value)}
          onKeyDown={(event) => keyDown(index, event)}
          onPaste={pasted}
          onFocus={(event) => event.target.select()}
        />
      ))}
    </div>
  );
}
