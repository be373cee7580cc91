import { Button } from "@heroui/react";
import { Delete } from "lucide-react";
import { useEffect, useReducer, useRef, type ReactNode } from "react";
import { calculatorReducer, initialCalculatorState, type CalculatorAction, type TapeEntry } from "../logic/basicEngine";
import { formatDisplay } from "../logic/formatters";
import { CopyTooltip } from "@/shared/kit";
import { actionForKey, keyBelongsToFocus } from "./basicKeyboard";

interface KeyDefinition {
  label: ReactNode;
  name: string;
  action: CalculatorAction;
  tone?: "operator" | "equals";
}

const digit = (d: string): KeyDefinition => ({ label: d, name: d, action: { type: "digit", digit: d } });
const operator = (label: string, name: string, op: "+" | "-" | "*" | "/"): KeyDefinition => ({
  label,
  name,
  action: { type: "operator", op },
  tone: "operator",
});

const KEYPAD: KeyDefinition[] = [
  { label: "%", name: "Percent", action: { type: "percent" } },
  { label: "√", name: "Square root", action: { type: "unary", operation: "sqrt" } },
  { label: "x²", name: "Square", action: { type: "unary", operation: "square" } },
  { label: "1/x", name: "Reciprocal", action: { type: "unary", operation: "reciprocal" } },
  { label: "CE", name: "Clear entry", action: { type: "clearEntry" } },
  { label: "C", name: "Clear all", action: { type: "clearAll" } },
  { label: <Delete size={18} aria-hidden />, name: "Backspace", action: { type: "back" } },
  operator("÷", "Divide", "/"),
  digit("7"),
  digit("8"),
  digit("9"),
  operator("×", "Multiply", "*"),
  digit("4"),
  digit("5"),
  digit("6"),
  operator("−", "Minus", "-"),
  digit("1"),
  digit("2"),
  digit("3"),
  operator("+", "Plus", "+"),
  { label: "±", name: "Change sign", action: { type: "negate" } },
  digit("0"),
  { label: ".", name: "Decimal point", action: { type: "point" } },
  { label: "=", name: "Equals", action: { type: "equals" }, tone: "equals" },
];

const MEMORY_KEYS = [
  { label: "MC", name: "Memory clear", operation: "MC" },
  { label: "MR", name: "Memory recall", operation: "MR" },
  { label: "M+", name: "Memory add", operation: "M+" },
  { label: "M−", name: "Memory subtract", operation: "M-" },
  { label: "MS", name: "Memory store", operation: "MS" },
] as const;

interface BasicTabProps {
  /** Keyboard input reaches the calculator only while its tab is shown. */
  isActive: boolean;
}

export function BasicTab({ isActive }: BasicTabProps) {
  const [state, dispatch] = useReducer(calculatorReducer, initialCalculatorState);

  useEffect(() => {
    if (!isActive) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented || keyBelongsToFocus(event)) return;
      const action = actionForKey(event.key);
      if (!action) return;
      event.preventDefault();
      dispatch(action);
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [isActive]);

  /**
   * A pressed key hands focus to the calculator's own panel so that Enter keeps meaning "=".
   * Blurring to the page body is not enough: the modal's focus trap puts focus back on the key.
   */
  const panelRef = useRef<HTMLDivElement>(null);
  const press = (action: CalculatorAction) => {
    dispatch(action);
    panelRef.current?.focus({ preventScroll: true });
  };

  return (
    <div ref={panelRef} tabIndex={-1} className="grid gap-6 outline-none md:grid-cols-[minmax(0,3fr)_minmax(0,2fr)]">
      <div className="flex flex-col gap-3">
        <div className="rounded-xl bg-surface-secondary p-4 text-right">
          <p className="min-h-5 truncate text-sm text-muted" data-testid="calculator-expression">
            {state.expression}
          </p>
          <CopyTooltip copyText={state.error ? "" : String(state.exact ?? state.display)} className="w-full">
            <output aria-label="Display" data-testid="calculator-display" className="block truncate text-right text-4xl font-semibold">
              {state.display}
            </output>
          </CopyTooltip>
          {state.error && (
            <p role="alert" className="text-sm text-danger">
              {state.error}
            </p>
          )}
        </div>
        <div className="grid grid-cols-5 gap-1">
          {MEMORY_KEYS.map((key) => (
            <Button
              key={key.operation}
              size="sm"
              variant="ghost"
              className="w-full"
              aria-label={key.name}
              onPress={() => press({ type: "memory", operation: key.operation })}
            >
              {key.label}
            </Button>
          ))}
        </div>
        {state.memory !== 0 && <p className="text-xs text-muted">Memory {formatDisplay(state.memory)}</p>}
        <div className="grid grid-cols-4 gap-2">
          {KEYPAD.map((key) => (
            <Button
              key={key.name}
              aria-label={key.name}
              variant={key.tone === "equals" ? "primary" : key.tone === "operator" ? "secondary" : "tertiary"}
              className="h-12 w-full text-lg"
              onPress={() => press(key.action)}
            >
              {key.label}
            </Button>
          ))}
        </div>
      </div>
      <TapePanel tape={state.tape} onRecall={(entry) => press({ type: "recall", entry })} onClear={() => dispatch({ type: "clearTape" })} />
    </div>
  );
}

interface TapePanelProps {
  tape: TapeEntry[];
  onRecall: (entry: TapeEntry) => void;
  onClear: () => void;
}

function TapePanel({ tape, onRecall, onClear }: TapePanelProps) {
  return (
    <section aria-label="Tape" className="flex min-h-0 flex-col rounded-xl bg-surface-secondary p-4">
      <div className="mb-2 flex items-center justify-between">
        <h3 className="text-sm font-medium">Tape</h3>
        <Button size="sm" variant="ghost" isDisabled={tape.length === 0} onPress={onClear}>
          Clear
        </Button>
      </div>
      {tape.length === 0 ? (
        <p className="text-sm text-muted">Results land here as you calculate. Click one to reuse it.</p>
      ) : (
        <ol className="flex max-h-96 flex-col gap-1 overflow-y-auto">
          {tape.map((entry, index) => (
            <li key={`${index}-${entry.expression}`}>
              <button type="button" className="w-full rounded-lg px-2 py-1 text-right hover:bg-default/60" onClick={() => onRecall(entry)}>
                <span className="block text-xs text-muted">{entry.expression}</span>
                <span className="block font-medium tabular-nums">{formatDisplay(entry.result)}</span>
              </button>
            </li>
          ))}
        </ol>
      )}
    </section>
  );
}
