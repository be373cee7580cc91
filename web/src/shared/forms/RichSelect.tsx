import { ChevronDown } from "lucide-react";
import { useCallback, useId, useRef, useState, type ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { useOpenDropdown } from "@/shared/pickers/useOpenDropdown";
import { fieldBoxClass } from "./FormFields";

export type RichOption = { value: string; label: string; content?: ReactNode };

export type RichSelectProps = {
  /** The accessible name of the control. */
  label: string;
  placeholder: string;
  value: string;
  options: readonly RichOption[];
  onChange: (value: string) => void;
  emptyText: string;
  disabled?: boolean;
  /** Draws the warning ring (a choice is still needed). */
  warning?: boolean;
  /** Runs as the list opens. */
  onOpen?: () => void;
  className?: string;
};

/** A drop-down whose options show more than their text (quantities, tags, hover cards). */
export function RichSelect({ label, placeholder, value, options, onChange, emptyText, disabled, warning, onOpen, className }: RichSelectProps) {
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const rootRef = useRef<HTMLDivElement | null>(null);
  const noFocus = useRef<HTMLInputElement | null>(null);
  const listId = useId();
  useOpenDropdown(open, rootRef, noFocus, close);
  const chosen = options.find((option) => option.value === value);
  return (
    <div ref={rootRef} className={mergeClassNames("relative", className)}>
      <button
        type="button"
        aria-label={label}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        disabled={disabled}
        className={mergeClassNames(fieldBoxClass(), "flex items-center gap-1 text-left", warning && "ring-2 ring-warning")}
        onClick={() => {
          if (!open) onOpen?.();
          setOpen(!open);
        }}
        onKeyDown={(event) => event.key === "Escape" && close()}
      >
        <span className={mergeClassNames("min-w-0 flex-1 truncate", !chosen && "text-muted")}>{chosen?.label ?? placeholder}</span>
        <ChevronDown className="size-4 shrink-0 text-muted" aria-hidden="true" />
      </button>
      {open ? (
        <ul
          id={listId}
          role="listbox"
          aria-label={label}
          className="absolute z-50 mt-1 max-h-64 w-max min-w-full overflow-y-auto rounded-xl border border-border bg-overlay p-1 shadow-lg"
        >
          {options.length === 0 ? <li className="px-2 py-1.5 text-sm text-muted">{emptyText}</li> : null}
          {options.map((option) => (
            <li
              key={option.value}
              role="option"
              aria-label={option.label}
              aria-selected={option.value === value}
              tabIndex={-1}
              className={mergeClassNames(
                "flex cursor-pointer items-center gap-2 rounded-lg px-2 py-1.5 text-sm hover:bg-default",
                option.value === value && "font-medium",
              )}
              onClick={() => {
                close();
                onChange(option.value);
              }}
              onKeyDown={(event) => {
                if (event.key !== "Enter") return;
                close();
                onChange(option.value);
              }}
            >
              {option.content ?? option.label}
            </li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}
