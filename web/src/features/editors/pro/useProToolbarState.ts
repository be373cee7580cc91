import { $isLinkNode } from "@lexical/link";
import { $isListNode, ListNode } from "@lexical/list";
import { useLexicalComposerContext } from "@lexical/react/LexicalComposerContext";
import { $isHeadingNode, $isQuoteNode } from "@lexical/rich-text";
import { $getSelectionStyleValueForProperty } from "@lexical/selection";
import { $findMatchingParent, $getNearestNodeOfType, mergeRegister } from "@lexical/utils";
import { $getSelection, $isElementNode, $isRangeSelection, $isRootOrShadowRoot, COMMAND_PRIORITY_CRITICAL, SELECTION_CHANGE_COMMAND } from "lexical";
import { useEffect, useState } from "react";
import { DEFAULT_FONT_FAMILY, DEFAULT_FONT_SIZE, DEFAULT_LINE_HEIGHT, type BlockType } from "./toolbarOptions";

export const TOGGLE_FORMATS = ["bold", "italic", "underline", "strikethrough", "superscript", "subscript"] as const;
export type ToggleFormat = (typeof TOGGLE_FORMATS)[number];
export type Alignment = "left" | "center" | "right" | "justify";

export type ProToolbarState = {
  formatActive: Record<ToggleFormat, boolean>;
  listActive: { bullet: boolean; number: boolean };
  align: Alignment;
  blockType: BlockType;
  textColor: string;
  bgColor: string;
  fontFamily: string;
  fontSize: string;
  lineHeight: string;
  hasLink: boolean;
};

export const initialToolbarState: ProToolbarState = {
  formatActive: { bold: false, italic: false, underline: false, strikethrough: false, superscript: false, subscript: false },
  listActive: { bullet: false, number: false },
  align: "left",
  blockType: "paragraph",
  textColor: "",
  bgColor: "",
  fontFamily: DEFAULT_FONT_FAMILY,
  fontSize: DEFAULT_FONT_SIZE,
  lineHeight: DEFAULT_LINE_HEIGHT,
  hasLink: false,
};

/** Reads the toolbar's state from the current selection; null when there is no text selection. */
export function $readToolbarState(): ProToolbarState | null {
  const selection = $getSelection();
  if (!$isRangeSelection(selection)) return null;
  const anchor = selection.anchor.getNode();
  const top = $isRootOrShadowRoot(anchor)
    ? null
    : ($findMatchingParent(anchor, (node) => {
        const parent = node.getParent();
        return parent !== null && $isRootOrShadowRoot(parent);
      }) ?? anchor);
  const list = $getNearestNodeOfType(anchor, ListNode);
  const listType = $isListNode(list) ? list.getListType() : null;
  let blockType: BlockType = "paragraph";
  if ($isHeadingNode(top)) blockType = top.getTag();
  else if ($isQuoteNode(top)) blockType = "quote";
  const format = $isElementNode(top) ? top.getFormatType() : "";
  const align: Alignment = format === "center" || format === "right" || format === "justify" ? format : "left";
  const formatActive = Object.fromEntries(TOGGLE_FORMATS.map((name) => [name, selection.hasFormat(name)])) as Record<ToggleFormat, boolean>;
  return {
    formatActive,
    listActive: { bullet: listType === "bullet", number: listType === "number" },
    align,
    blockType,
    textColor: $getSelectionStyleValueForProperty(selection, "color", ""),
    bgColor: $getSelectionStyleValueForProperty(selection, "background-color", ""),
    fontFamily: $getSelectionStyleValueForProperty(selection, "font-family", DEFAULT_FONT_FAMILY) || DEFAULT_FONT_FAMILY,
    fontSize: $getSelectionStyleValueForProperty(selection, "font-size", DEFAULT_FONT_SIZE) || DEFAULT_FONT_SIZE,
    lineHeight: $getSelectionStyleValueForProperty(selection, "line-height", DEFAULT_LINE_HEIGHT) || DEFAULT_LINE_HEIGHT,
    hasLink: $findMatchingParent(anchor, $isLinkNode) !== null,
  };
}

const sameState = (a: ProToolbarState, b: ProToolbarState) => JSON.stringify(a) === JSON.stringify(b);

/** The Pro toolbar's state, read after updates and selection changes at most once per animation frame. */
export function useProToolbarState(): ProToolbarState {
  const [editor] = useLexicalComposerContext();
  const [state, setState] = useState<ProToolbarState>(initialToolbarState);

  useEffect(() => {
    let frame = 0;
    const schedule = () => {
      if (frame) return;
      frame = requestAnimationFrame(() => {
        frame = 0;
        const next = editor.getEditorState().read(() => $readToolbarState(), { editor });
        if (next) setState((previous) => (sameState(previous, next) ? previous : next));
      });
    };
    const unregister = mergeRegister(
      editor.registerUpdateListener(schedule),
      editor.registerCommand(
        SELECTION_CHANGE_COMMAND,
        () => {
          schedule();
          return false;
        },
        COMMAND_PRIORITY_CRITICAL,
      ),
    );
    return () => {
      unregister();
      if (frame) cancelAnimationFrame(frame);
    };
  }, [editor]);

  return state;
}
