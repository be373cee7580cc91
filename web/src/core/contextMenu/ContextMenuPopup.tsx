import { useMemo } from "react";
import type { OpenMenu } from "./AppContextMenuScope";
import type { MenuState } from "./contextMenuTypes";
import { ContextMenuView } from "./ContextMenuView";
import { copySelection, cutSelection, pasteClipboard, replaceClickedWord, selectAll } from "./editActions";
import { buildMenuGroups, type MenuActions } from "./menuEntries";

type Props = { menu: OpenMenu | null; state: MenuState; container: HTMLElement | null; onClose: () => void };

/** The menu's entries for the open menu and the popup that shows them. */
export default function ContextMenuPopup({ menu, state, container, onClose }: Props) {
  const groups = useMemo(() => {
    if (!menu) return [];
    const actions: MenuActions = {
      replaceWord: (suggestion) => state.clicked && replaceClickedWord(state.clicked, suggestion),
      copy: () => void copySelection(menu.fieldSelection, menu.pageSelection),
      cut: () => void cutSelection(menu.fieldSelection, menu.pageRange),
      paste: () => void pasteClipboard(menu.fieldSelection, menu.pageRange),
      selectAll: () => selectAll(menu.fieldSelection?.field ?? null, menu.editable),
      back: () => window.history.back(),
      forward: () => window.history.forward(),
      reload: () => window.location.reload(),
    };
    return buildMenuGroups({
      state,
      registered: menu.registered,
      pageSelection: menu.pageSelection.trim(),
      historyLength: window.history.length,
      actions,
      secret: menu.secret,
    });
  }, [menu, state]);

  return (
    <ContextMenuView
      open={menu !== null}
      at={menu?.at ?? { x: 0, y: 0 }}
      groups={groups}
      wide={(menu?.registered.length ?? 0) > 0}
      container={container}
      onClose={onClose}
    />
  );
}
