import { Suspense, useEffect, useRef } from "react";
import { getCalculatorModal } from "./calculatorRegistry";
import { useModal } from "./modalStackContext";

/** F1 (without Ctrl, Alt, Meta or Shift) opens the calculator; only one at a time. */
export function CalculatorHotkey() {
  const { showModal } = useModal();
  const isOpen = useRef(false);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "F1" || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
      event.preventDefault();
      event.stopPropagation();
      if (isOpen.current) return;
      const Calculator = getCalculatorModal();
      if (!Calculator) {
        console.warn("[CalculatorHotkey] no calculator registered.");
        return;
      }
      isOpen.current = true;
      void showModal(
        (resolve) => (
          <Suspense fallback={<div className="min-h-[24rem]" />}>
            <Calculator resolve={resolve} />
          </Suspense>
        ),
        { size: "xl" },
      ).finally(() => {
        isOpen.current = false;
      });
    };
    window.addEventListener("keydown", onKeyDown, { capture: true });
    return () => window.removeEventListener("keydown", onKeyDown, { capture: true });
  }, [showModal]);

  return null;
}
