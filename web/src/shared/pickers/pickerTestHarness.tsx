import { useState } from "react";
import { act } from "@testing-library/react";
import type { PickerOption } from "./pickerTypes";

/** A stand-in IntersectionObserver whose visibility the test sets. */
export function installIntersectionObserver() {
  const observers = new Set<{ callback: IntersectionObserverCallback; element?: Element }>();
  class FakeObserver {
    private entry: { callback: IntersectionObserverCallback; element?: Element };
    constructor(callback: IntersectionObserverCallback) {
      this.entry = { callback };
      observers.add(this.entry);
    }
    observe(element: Element) {
      this.entry.element = element;
    }
    disconnect() {
      observers.delete(this.entry);
    }
    unobserve() {}
    takeRecords() {
      return [];
    }
  }
  vi.stubGlobal("IntersectionObserver", FakeObserver);
  return {
    setVisible(isIntersecting: boolean) {
      act(() => {
        for (const { callback, element } of observers) {
          callback([{ isIntersecting, target: element } as unknown as IntersectionObserverEntry], {} as IntersectionObserver);
        }
      });
    },
  };
}

export const optionsNamed = (prefix: string, from: number, count: number): PickerOption[] =>
  Array.from({ length: count }, (_, index) => ({ label: `${prefix} ${from + index}`, value: `${prefix}-${from + index}` }));

export function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

/** Keeps a picker's value in state and reports each change. */
export function useControlledValue<T>(initial: T, spy?: (value: T) => void) {
  const [value, setValue] = useState(initial);
  return {
    value,
    onChange: (next: T) => {
      spy?.(next);
      setValue(next);
    },
  };
}
