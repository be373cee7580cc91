export { default as CalculatorModal, CALCULATOR_TABS } from "./CalculatorModal";
export type { CalculatorModalProps, CalculatorTabId } from "./CalculatorModal";
