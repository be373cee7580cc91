import { describe, expect, it } from "vitest";
import { calculatorReducer, initialCalculatorState, type CalculatorAction, type CalculatorState, type Operator } from "./basicEngine";

/** Presses keys written as on the keypad: digits, ".", + - * /, =, %, sqrt, sqr, inv, neg, back, CE, C, MS, MR, M+, M-, MC. */
function press(keys: string, state: CalculatorState = initialCalculatorState): CalculatorState {
  return keys.split(" ").reduce((s, key) => calculatorReducer(s, toAction(key)), state);
}

function toAction(key: string): CalculatorAction {
  if (/^\d$/.test(key)) return { type: "digit", digit: key };
  if (["+", "-", "*", "/"].includes(key)) return { type: "operator", op: key as Operator };
  const named: Record<string, CalculatorAction> = {
    ".": { type: "point" },
    "=": { type: "equals" },
    "%": { type: "percent" },
    sqrt: { type: "unary", operation: "sqrt" },
    sqr: { type: "unary", operation: "square" },
    inv: { type: "unary", operation: "reciprocal" },
    neg: { type: "negate" },
    back: { type: "back" },
    CE: { type: "clearEntry" },
    C: { type: "clearAll" },
    MS: { type: "memory", operation: "MS" },
    MR: { type: "memory", operation: "MR" },
    "M+": { type: "memory", operation: "M+" },
    "M-": { type: "memory", operation: "M-" },
    MC: { type: "memory", operation: "MC" },
  };
  const action = named[key];
  if (!action) throw new Error(`unknown key ${key}`);
  return action;
}

describe("desk calculator", () => {
  it.each([
    ["0 . 1 + 0 . 2 =", "0.3"],
    ["2 + 3 * 4 =", "20"],
    ["2 + 3 = = = =", "14"],
    ["2 + 3 = = =", "11"],
    ["2 + 3 = =", "8"],
    ["2 + 3 =", "5"],
    ["2 0 0 + 1 0 %", "20"],
    ["2 0 0 + 1 0 % =", "220"],
    ["2 0 0 - 1 0 % =", "180"],
    ["5 0 * 1 0 %", "0.1"],
    ["9 sqrt", "3"],
    ["1 2 sqr", "144"],
    ["4 inv", "0.25"],
    ["5 neg + 2 =", "-3"],
    ["1 2 3 back back", "1"],
    ["5 neg back", "0"],
    ["0 0 0 7", "7"],
    ["1 . . 5", "1.5"],
    [". 5", "0.5"],
    ["1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7", "123456789012345"],
    ["9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 =", "9.99999980e+15"],
    ["1 / 3 =", "0.333333333333"],
    ["1 / 3 = * 3 =", "0.999999999999"],
    ["5 + 3 CE 4 =", "9"],
    ["5 + * 2 =", "10"],
  ])("%s shows %s", (keys, display) => {
    expect(press(keys).display).toBe(display);
  });

  it("treats division by zero as an error that the next digit clears", () => {
    const failed = press("5 / 0 =");
    expect(failed.display).toBe("Error");
    expect(failed.error).toBe("Cannot divide by zero");
    const next = calculatorReducer(failed, { type: "digit", digit: "7" });
    expect(next.display).toBe("7");
    expect(next.error).toBeNull();
  });

  it.each([
    ["4 neg sqrt", "Square root of a negative number"],
    ["0 inv", "Cannot divide by zero"],
    ["8 / 0 +", "Cannot divide by zero"],
  ])("%s reports %s", (keys, error) => {
    const state = press(keys);
    expect(state.display).toBe("Error");
    expect(state.error).toBe(error);
  });

  it("writes each result and its expression to the tape, newest first", () => {
    const state = press("2 + 3 = = 9 sqrt");
    expect(state.tape).toEqual([
      { expression: "√(9)", result: 3 },
      { expression: "5 + 3 =", result: 8 },
      { expression: "2 + 3 =", result: 5 },
    ]);
    expect(state.expression).toBe("√(9)");
    const recalled = calculatorReducer(state, { type: "recall", entry: state.tape[2]! });
    expect(press("* 2 =", recalled).display).toBe("10");
  });

  it("keeps at most 50 tape entries and survives clear all", () => {
    let state = initialCalculatorState;
    for (let i = 0; i < 60; i++) state = press("1 + 1 =", state);
    expect(state.tape).toHaveLength(50);
    expect(press("C", state).tape).toHaveLength(50);
    expect(calculatorReducer(state, { type: "clearTape" }).tape).toEqual([]);
  });

  it("keeps memory across clear all and errors", () => {
    let state = press("1 2 MS C 3 M+ 5 M- 1 / 0 =");
    expect(state.memory).toBe(10);
    state = press("MR", state);
    expect(state.display).toBe("10");
    expect(state.error).toBeNull();
    expect(press("MC", state).memory).toBe(0);
    expect(press("0 . 1 M+ 0 . 2 M+").memory).toBe(0.3);
  });
});
