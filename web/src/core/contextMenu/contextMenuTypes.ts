import type { ReactNode } from "react";

/** An item a component offers in the context menu of its subtree. */
export type ContextMenuItem = {
  label: string;
  description?: string;
  icon?: ReactNode;
  disabled?: boolean;
  action?: () => void;
  children?: ContextMenuItem[];
};

export type MenuKind = "input" | "textarea" | "editable" | "generic";
export type SpellStatus = "unchecked" | "checking" | "ok" | "misspelled";

/** The word under the pointer and where it sits (in an input's value or in a text node). */
export type ClickedWord = {
  word: string;
  range: Range | null;
  inputEl: HTMLInputElement | HTMLTextAreaElement | null;
  inputStart: number;
  inputEnd: number;
};

export type MenuState = {
  kind: MenuKind;
  clicked: ClickedWord | null;
  suggestions: string[];
  spellStatus: SpellStatus;
  tooLong: boolean;
};

export const startMenuState: MenuState = {
  kind: "generic",
  clicked: null,
  suggestions: [],
  spellStatus: "unchecked",
  tooLong: false,
};
