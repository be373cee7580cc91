import { useEffect, useRef, useState } from "react";

export const SEND_LIST_TYPING_DELAY_MS = 650;

/** A typed filter text, handed on `SEND_LIST_TYPING_DELAY_MS` after the last keystroke. */
export function useDelayedText(apply: (text: string) => void) {
  const [text, setText] = useState("");
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const latestApply = useRef(apply);
  latestApply.current = apply;
  useEffect(() => () => clearTimeout(timer.current), []);
  const type = (next: string) => {
    setText(next);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => latestApply.current(next), SEND_LIST_TYPING_DELAY_MS);
  };
  return { text, type };
}
