import type { ComponentType, ReactNode } from "react";
import type { ContextMenuItem, MenuState } from "./contextMenuTypes";
import type { AnimatedIconProps } from "./icons";
import { ArrowLeftIcon, ArrowRightIcon, ClipboardCheckIcon, CopyIcon, RefreshCWIcon } from "./icons";

/** One row of the drawn menu. */
export type MenuEntry = {
  key: string;
  label: ReactNode;
  description?: string;
  icon?: ReactNode;
  animatedIcon?: ComponentType<AnimatedIconProps>;
  shortcut?: string;
  badge?: string;
  busy?: boolean;
  disabled?: boolean;
  onSelect?: () => void;
  children?: MenuEntry[];
};

export type MenuActions = {
  replaceWord: (suggestion: string) => void;
  copy: () => void;
  cut: () => void;
  paste: () => void;
  selectAll: () => void;
  back: () => void;
  forward: () => void;
  reload: () => void;
};

/** Shown for a too long word: its first 14 characters and an ellipsis. */
export const SHOWN_LONG_WORD_LENGTH = 14;

function registeredEntries(items: ContextMenuItem[], prefix: string): MenuEntry[] {
  return items.map((item, index) => ({
    key: `${prefix}${index}`,
    label: item.label,
    description: item.description,
    icon: item.icon,
    disabled: item.disabled,
    onSelect: item.action,
    children: item.children ? registeredEntries(item.children, `${prefix}${index}.`) : undefined,
  }));
}

function spellingEntries(state: MenuState, actions: MenuActions): MenuEntry[] {
  const word = state.clicked?.word ?? "";
  switch (state.spellStatus) {
    case "checking":
      return [{ key: "spell", label: `“${word}”`, description: "Checking spelling…", busy: true, disabled: true }];
    case "ok":
      return [{ key: "spell", label: `“${word}”`, badge: "✓ ok", disabled: true }];
    case "misspelled":
      if (state.tooLong) {
        return [{ key: "spell", label: word.slice(0, SHOWN_LONG_WORD_LENGTH) + "…", badge: "misspelled", disabled: true }];
      }
      return [
        {
          key: "spell",
          label: word,
          badge: "misspelled",
          children:
            state.suggestions.length > 0
              ? state.suggestions.map((suggestion) => ({
                  key: `suggestion:${suggestion}`,
                  label: suggestion,
                  onSelect: () => actions.replaceWord(suggestion),
                }))
              : [{ key: "none", label: "No suggestions found", disabled: true }],
        },
      ];
    default:
      return [];
  }
}

/** The menu's groups, top to bottom; empty groups are left out. */
export function buildMenuGroups(options: {
  state: MenuState;
  registered: ContextMenuItem[];
  pageSelection: string;
  historyLength: number;
  actions: MenuActions;
  /** The target is a password field: its text is neither shown nor copied nor cut. */
  secret?: boolean;
}): MenuEntry[][] {
  const { state, registered, pageSelection, historyLength, actions, secret = false } = options;
  const editable = state.kind !== "generic";
  const groups: MenuEntry[][] = [registeredEntries(registered, "item:")];
  if (editable && state.clicked && !secret) groups.push(spellingEntries(state, actions));
  if (!editable && pageSelection) {
    groups.push([{ key: "copy", label: "Copy", shortcut: "⌘C", animatedIcon: CopyIcon, onSelect: actions.copy }]);
  }
  if (editable) {
    const copyAndCut: MenuEntry[] = [
      { key: "copy", label: "Copy", shortcut: "⌘C", animatedIcon: CopyIcon, onSelect: actions.copy },
      { key: "cut", label: "Cut", shortcut: "⌘X", onSelect: actions.cut },
    ];
    groups.push([
      ...(secret ? [] : copyAndCut),
      { key: "paste", label: "Paste", shortcut: "⌘V", animatedIcon: ClipboardCheckIcon, onSelect: actions.paste },
      { key: "select-all", label: "Select All", shortcut: "⌘A", onSelect: actions.selectAll },
    ]);
  }
  groups.push([
    { key: "back", label: "Back", shortcut: "⌘[", animatedIcon: ArrowLeftIcon, disabled: historyLength <= 1, onSelect: actions.back },
    { key: "forward", label: "Forward", shortcut: "⌘]", animatedIcon: ArrowRightIcon, onSelect: actions.forward },
    { key: "reload", label: "Reload", shortcut: "⌘R", animatedIcon: RefreshCWIcon, onSelect: actions.reload },
  ]);
  return groups.filter((group) => group.length > 0);
}
