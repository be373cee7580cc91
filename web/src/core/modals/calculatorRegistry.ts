import type { ComponentType } from "react";
import type { ModalResolve } from "./modalTypes";

/** The calculator shown by F1; filled in by the application entry. */
export type CalculatorModalComponent = ComponentType<{ resolve: ModalResolve }>;

let calculatorModal: CalculatorModalComponent | null = null;

export function registerCalculatorModal(component: CalculatorModalComponent): void {
  calculatorModal = component;
}

export function getCalculatorModal(): CalculatorModalComponent | null {
  return calculatorModal;
}
