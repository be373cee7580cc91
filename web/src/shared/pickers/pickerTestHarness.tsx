import { useState } from "react";
import { act } from "@testing-library/react";
import type { PickerOption } from "./pickerTypes";

/** A stand-in IntersectionObserver whose visibility the test sets. */
export function installIntersectionObserver() {
  const observers = new Set<{ callback: IntersectionObserverCallback; element?: Element }>();
  // Like a real observer, one that starts observing while the sentinel is in view is told so,
  // so a sentinel mounted after the test made it visible still sees it.
  let visible = false;
  const report = (entry: { callback: IntersectionObserverCallback; element?: Element }) =>
    entry.callback([{ isIntersecting: visible, target: entry.element } as unknown as IntersectionObserverEntry], {} as IntersectionObserver);
  class FakeObserver {
    private entry: { callback: IntersectionObserverCallback; element?: Element };
    constructor(callback: IntersectionObserverCallback) {
      this.entry = { callback };
      observers.add(this.entry);
    }
    observe(element: Element) {
      this.entry.element = element;
      if (visible) report(this.entry);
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
      visible = isIntersecting;
      act(() => {
        for (const entry of observers) report(entry);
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
