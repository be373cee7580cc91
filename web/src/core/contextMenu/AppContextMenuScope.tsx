import { lazy, Suspense, useCallback, useEffect, useState, type ReactNode } from "react";
import { itemsForTarget } from "./contextMenuRegistry";
import { startMenuState, type ContextMenuItem, type MenuState } from "./contextMenuTypes";
import { readFieldSelection, type FieldSelection } from "./editActions";
import { findClickedWord, isSecretField, menuKindOf } from "./findClickedWord";
import { addPortalLayer, installSelectionStyle, MENU_OPEN_BODY_CLASS } from "./pageSetup";
import { warmUpSpellChecker } from "./spellCheckClient";
import { useMenuContainer } from "./useMenuContainer";
import { useSpelling } from "./useSpelling";
import { whenFirstScreenIdle } from "./whenFirstScreenIdle";

// The popup, its icons and their animation library load with the first right-click, not at start.
const ContextMenuPopup = lazy(() => import("./ContextMenuPopup"));

export type OpenMenu = {
  at: { x: number; y: number };
  registered: ContextMenuItem[];
  pageSelection: string;
  pageRange: Range | null;
  fieldSelection: FieldSelection | null;
  editable: HTMLElement | null;
  secret: boolean;
};

/**
 * Replaces the web view's own context menu everywhere inside it with the
 * application's: registered items, spelling suggestions in editable fields,
 * clipboard actions and page navigation.
 */
export function AppContextMenuScope({ children, enabled = true }: { children?: ReactNode; enabled?: boolean }) {
  const [menu, setMenu] = useState<OpenMenu | null>(null);
  const [menuUsed, setMenuUsed] = useState(false);
  const [state, setState] = useState<MenuState>(startMenuState);
  const { container, refresh: refreshContainer } = useMenuContainer();
  const checkWord = useSpelling(setState);

  useEffect(() => {
    if (!enabled) return;
    installSelectionStyle();
    const removeLayer = addPortalLayer();
    // the dictionary loads once the first screen is up, never on the start path
    const cancelWarmUp = whenFirstScreenIdle(warmUpSpellChecker);
    return () => {
      cancelWarmUp();
      removeLayer();
    };
  }, [enabled]);

  const close = useCallback(() => setMenu(null), []);

  useEffect(() => {
    if (!enabled) return;
    const onContextMenu = (event: MouseEvent) => {
      event.preventDefault();
      event.stopPropagation();
      const target = event.target as Node | null;
      if (target instanceof Element && target.closest("[data-app-context-menu]")) return;
      const selection = window.getSelection();
      const pageSelection = selection?.toString() ?? "";
      const pageRange = selection && selection.rangeCount > 0 && pageSelection ? selection.getRangeAt(0).cloneRange() : null;
      const { kind, field, editable } = menuKindOf(target);
      const clicked = findClickedWord(field, { x: event.clientX, y: event.clientY });
      setState({ ...startMenuState, kind, clicked });
      refreshContainer();
      setMenuUsed(true);
      setMenu({
        at: { x: event.clientX, y: event.clientY },
        registered: itemsForTarget(target),
        pageSelection,
        pageRange,
        fieldSelection: field ? readFieldSelection(field) : null,
        editable,
        secret: isSecretField(field),
      });
      checkWord(kind, clicked);
    };
    document.addEventListener("contextmenu", onContextMenu, true);
    return () => document.removeEventListener("contextmenu", onContextMenu, true);
  }, [enabled, checkWord, refreshContainer]);

  useEffect(() => {
    if (!menu) return;
    document.body.classList.add(MENU_OPEN_BODY_CLASS);
    const onPointerDown = (event: PointerEvent) => {
      if (!(event.target instanceof Element && event.target.closest("[data-app-context-menu]"))) close();
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape") close();
    };
    document.addEventListener("pointerdown", onPointerDown, true);
    document.addEventListener("keydown", onKeyDown, true);
    window.addEventListener("blur", close);
    window.addEventListener("resize", close);
    return () => {
      document.body.classList.remove(MENU_OPEN_BODY_CLASS);
      document.removeEventListener("pointerdown", onPointerDown, true);
      document.removeEventListener("keydown", onKeyDown, true);
      window.removeEventListener("blur", close);
      window.removeEventListener("resize", close);
    };
  }, [menu, close]);

  return (
    <>
      {children}
      {enabled && menuUsed ? (
        <Suspense fallback={null}>
          <ContextMenuPopup menu={menu} state={state} container={container} onClose={close} />
        </Suspense>
      ) : null}
    </>
  );
}
