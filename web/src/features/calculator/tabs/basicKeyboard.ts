import type { CalculatorAction } from "../logic/basicEngine";

/** The desk calculator's action for a key, or undefined for keys it leaves alone. */
export function actionForKey(key: string): CalculatorAction | undefined {
  if (/^[0-9]$/.test(key)) return { type: "digit", digit: key };
  switch (key) {
    case ".":
    case ",":
      return { type: "point" };
    case "+":
      return { type: "operator", op: "+" };
    case "-":
      return { type: "operator", op: "-" };
    case "*":
    case "x":
    case "X":
      return { type: "operator", op: "*" };
    case "/":
      return { type: "operator", op: "/" };
    case "Enter":
    case "=":
      return { type: "equals" };
    case "Backspace":
      return { type: "back" };
    case "Delete":
      return { type: "clearEntry" };
    case "%":
      return { type: "percent" };
    case "r":
    case "R":
      return { type: "unary", operation: "sqrt" };
    default:
      return undefined;
  }
}

const TEXT_ENTRY = "input, textarea, select, [contenteditable=''], [contenteditable='true'], [role='textbox']";
const ACTIVATABLE = "button, a[href], [role='button'], [role='tab'], [role='option'], [role='menuitem'], summary";

/** Whether a key press belongs to the focused element rather than to the calculator. */
export function keyBelongsToFocus(event: KeyboardEvent): boolean {
  if (event.ctrlKey || event.metaKey || event.altKey) return true;
  const target = event.target instanceof Element ? event.target : null;
  if (!target) return false;
  if (target.closest(TEXT_ENTRY)) return true;
  return (event.key === "Enter" || event.key === " ") && target.closest(ACTIVATABLE) != null;
}
