/** The desk calculator of the Basic tab as a pure state machine. */
import { formatDisplay, roundSignificant } from "./formatters";

export type Operator = "+" | "-" | "*" | "/";
export type UnaryOperation = "sqrt" | "square" | "reciprocal";
export type MemoryOperation = "MC" | "MR" | "M+" | "M-" | "MS";

export interface TapeEntry {
  expression: string;
  result: number;
}

export interface CalculatorState {
  display: string;
  /** The number behind the display when it shows a computed result. */
  exact: number | null;
  acc: number | null;
  op: Operator | null;
  /** The next digit starts a new number. */
  fresh: boolean;
  /** A right operand was entered since the pending operator was chosen. */
  operandEntered: boolean;
  repeat: { op: Operator; operand: number } | null;
  expression: string;
  memory: number;
  tape: TapeEntry[];
  error: string | null;
}

export type CalculatorAction =
  | { type: "digit"; digit: string }
  | { type: "point" }
  | { type: "operator"; op: Operator }
  | { type: "equals" }
  | { type: "percent" }
  | { type: "unary"; operation: UnaryOperation }
  | { type: "negate" }
  | { type: "back" }
  | { type: "clearEntry" }
  | { type: "clearAll" }
  | { type: "memory"; operation: MemoryOperation }
  | { type: "recall"; entry: TapeEntry }
  | { type: "clearTape" };

export const OPERATOR_SYMBOLS: Record<Operator, string> = { "+": "+", "-": "−", "*": "×", "/": "÷" };

export const TAPE_LIMIT = 50;
export const MAX_DIGITS = 15;
export const DIVIDE_BY_ZERO = "Cannot divide by zero";
export const NEGATIVE_ROOT = "Square root of a negative number";

export const initialCalculatorState: CalculatorState = {
  display: "0",
  exact: null,
  acc: null,
  op: null,
  fresh: true,
  operandEntered: false,
  repeat: null,
  expression: "",
  memory: 0,
  tape: [],
  error: null,
};

/** The number the display stands for. */
export function currentValue(state: CalculatorState): number {
  if (state.exact != null) return state.exact;
  const value = Number(state.display);
  return Number.isFinite(value) ? value : 0;
}

export function calculatorReducer(state: CalculatorState, action: CalculatorAction): CalculatorState {
  const keepsError = action.type === "clearAll" || action.type === "clearEntry" || action.type === "clearTape" || action.type === "memory";
  const base = state.error != null && !keepsError ? resetKeeping(state) : state;

  switch (action.type) {
    case "digit":
      return enterDigit(base, action.digit);
    case "point":
      return enterPoint(base);
    case "operator":
      return chooseOperator(base, action.op);
    case "equals":
      return equals(base);
    case "percent":
      return applyPercent(base);
    case "unary":
      return applyUnary(base, action.operation);
    case "negate":
      return negate(base);
    case "back":
      return back(base);
    case "clearEntry":
      return { ...base, display: "0", exact: null, error: null, fresh: true, operandEntered: false };
    case "clearAll":
      return resetKeeping(base);
    case "memory":
      return applyMemory(base, action.operation);
    case "recall":
      return showResult(base, action.entry.result);
    case "clearTape":
      return { ...base, tape: [] };
  }
}

function resetKeeping(state: CalculatorState): CalculatorState {
  return { ...initialCalculatorState, memory: state.memory, tape: state.tape };
}

function digitCount(display: string): number {
  return display.replace(/[^0-9]/g, "").length;
}

function enterDigit(state: CalculatorState, digit: string): CalculatorState {
  if (!/^[0-9]$/.test(digit)) return state;
  let display: string;
  if (state.fresh || state.display === "0") display = digit;
  else if (state.display === "-0") display = `-${digit}`;
  else if (digitCount(state.display) >= MAX_DIGITS) return state;
  else display = state.display + digit;
  return { ...state, display, exact: null, fresh: false, operandEntered: true };
}

function enterPoint(state: CalculatorState): CalculatorState {
  if (state.fresh) return { ...state, display: "0.", exact: null, fresh: false, operandEntered: true };
  if (state.display.includes(".")) return state;
  return { ...state, display: `${state.display}.`, exact: null, operandEntered: true };
}

function evaluate(left: number, op: Operator, right: number): { value: number } | { error: string } {
  if (op === "/" && right === 0) return { error: DIVIDE_BY_ZERO };
  const raw = op === "+" ? left + right : op === "-" ? left - right : op === "*" ? left * right : left / right;
  return { value: roundSignificant(raw) };
}

function withError(state: CalculatorState, error: string, expression = state.expression): CalculatorState {
  return {
    ...state,
    display: "Error",
    exact: null,
    acc: null,
    op: null,
    fresh: true,
    operandEntered: false,
    repeat: null,
    expression,
    error,
  };
}

function chooseOperator(state: CalculatorState, op: Operator): CalculatorState {
  let acc = state.acc ?? currentValue(state);
  if (state.op == null) acc = currentValue(state);
  let display = state.display;
  let exact = state.exact;
  if (state.op != null && state.operandEntered) {
    const outcome = evaluate(state.acc ?? 0, state.op, currentValue(state));
    if ("error" in outcome) return withError(state, outcome.error);
    acc = outcome.value;
    display = formatDisplay(acc);
    exact = acc;
  }
  return {
    ...state,
    acc,
    op,
    display,
    exact,
    fresh: true,
    operandEntered: false,
    repeat: null,
    expression: `${formatDisplay(acc)} ${OPERATOR_SYMBOLS[op]}`,
  };
}

function pushTape(tape: TapeEntry[], entry: TapeEntry): TapeEntry[] {
  return [entry, ...tape].slice(0, TAPE_LIMIT);
}

function equals(state: CalculatorState): CalculatorState {
  let left: number;
  let op: Operator;
  let right: number;
  if (state.op != null) {
    left = state.acc ?? 0;
    op = state.op;
    right = currentValue(state);
  } else if (state.repeat != null) {
    left = currentValue(state);
    op = state.repeat.op;
    right = state.repeat.operand;
  } else {
    return { ...state, fresh: true, expression: `${formatDisplay(currentValue(state))} =` };
  }
  const expression = `${formatDisplay(left)} ${OPERATOR_SYMBOLS[op]} ${formatDisplay(right)} =`;
  const outcome = evaluate(left, op, right);
  if ("error" in outcome) return withError(state, outcome.error, expression);
  return {
    ...state,
    display: formatDisplay(outcome.value),
    exact: outcome.value,
    acc: null,
    op: null,
    fresh: true,
    operandEntered: false,
    repeat: { op, operand: right },
    expression,
    tape: pushTape(state.tape, { expression, result: outcome.value }),
  };
}

/** Shows a computed value that the next operator or "=" takes as the operand. */
function showResult(state: CalculatorState, value: number): CalculatorState {
  return {
    ...state,
    display: formatDisplay(value),
    exact: value,
    fresh: true,
    operandEntered: true,
    error: null,
  };
}

function applyPercent(state: CalculatorState): CalculatorState {
  const value = currentValue(state);
  const additive = state.op === "+" || state.op === "-";
  const result = roundSignificant(additive ? ((state.acc ?? 0) * value) / 100 : value / 100);
  const next = showResult(state, result);
  if (state.op == null) return next;
  return { ...next, expression: `${formatDisplay(state.acc ?? 0)} ${OPERATOR_SYMBOLS[state.op]} ${formatDisplay(result)}` };
}

function applyUnary(state: CalculatorState, operation: UnaryOperation): CalculatorState {
  const value = currentValue(state);
  const shown = formatDisplay(value);
  let expression: string;
  let result: number;
  if (operation === "sqrt") {
    expression = `√(${shown})`;
    if (value < 0) return withError(state, NEGATIVE_ROOT, expression);
    result = Math.sqrt(value);
  } else if (operation === "square") {
    expression = `sqr(${shown})`;
    result = value * value;
  } else {
    expression = `1/(${shown})`;
    if (value === 0) return withError(state, DIVIDE_BY_ZERO, expression);
    result = 1 / value;
  }
  result = roundSignificant(result);
  return {
    ...showResult(state, result),
    expression,
    tape: pushTape(state.tape, { expression, result }),
  };
}

function negate(state: CalculatorState): CalculatorState {
  if (currentValue(state) === 0) return state;
  const display = state.display.startsWith("-") ? state.display.slice(1) : `-${state.display}`;
  const exact = state.exact == null ? null : -state.exact;
  return { ...state, display, exact, operandEntered: true };
}

function back(state: CalculatorState): CalculatorState {
  // A computed result is not edited digit by digit.
  if (state.fresh) return state;
  const { display } = state;
  if (display.length <= 1 || (display.length === 2 && display.startsWith("-"))) {
    return { ...state, display: "0", exact: null };
  }
  return { ...state, display: display.slice(0, -1), exact: null };
}

function applyMemory(state: CalculatorState, operation: MemoryOperation): CalculatorState {
  switch (operation) {
    case "MC":
      return { ...state, memory: 0 };
    case "MR":
      return showResult(state.error != null ? resetKeeping(state) : state, state.memory);
    case "MS":
    case "M+":
    case "M-": {
      // An error display has no value to store.
      if (state.error != null) return state;
      const value = currentValue(state);
      const memory = operation === "MS" ? value : roundSignificant(state.memory + (operation === "M+" ? value : -value));
      return { ...state, memory, fresh: true };
    }
  }
}
