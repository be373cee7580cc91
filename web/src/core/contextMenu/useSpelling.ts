import { useCallback, useEffect, useRef, type Dispatch, type SetStateAction } from "react";
import type { ClickedWord, MenuKind, MenuState } from "./contextMenuTypes";
import { checkSpelling, LONGEST_CHECKED_WORD } from "./spellCheckClient";

/** Checks the clicked word of an editable target and writes the outcome into the menu state. */
export function useSpelling(setState: Dispatch<SetStateAction<MenuState>>) {
  const latest = useRef(0);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  return useCallback(
    (kind: MenuKind, clicked: ClickedWord | null) => {
      const request = ++latest.current;
      if (kind === "generic" || !clicked || /\s/.test(clicked.word)) return;
      if (clicked.word.length > LONGEST_CHECKED_WORD) {
        setState((state) => ({ ...state, spellStatus: "misspelled", tooLong: true, suggestions: [] }));
        return;
      }
      setState((state) => ({ ...state, spellStatus: "checking" }));
      void checkSpelling(clicked.word).then((result) => {
        if (!mounted.current || request !== latest.current) return;
        setState((state) => ({ ...state, spellStatus: result.status, suggestions: result.suggestions, tooLong: result.tooLong }));
      });
    },
    [setState],
  );
}
