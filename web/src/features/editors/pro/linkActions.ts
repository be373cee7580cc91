import { $createLinkNode, $isLinkNode, $toggleLink, formatUrl, type LinkNode } from "@lexical/link";
import { $findMatchingParent } from "@lexical/utils";
import {
  $createRangeSelection,
  $createTextNode,
  $getSelection,
  $isRangeSelection,
  $setSelection,
  type LexicalNode,
  type RangeSelection,
} from "lexical";

export const LINK_ATTRIBUTES = { target: "_blank", rel: "noopener noreferrer" } as const;

/** Trims an address and gives a bare domain, mail address or phone number its scheme. */
export function normaliseLinkUrl(url: string): string {
  const trimmed = url.trim();
  return trimmed ? formatUrl(trimmed) : "";
}

export function $linkAt(node: LexicalNode): LinkNode | null {
  return $findMatchingParent(node, $isLinkNode) as LinkNode | null;
}

export type LinkContext = { selection: RangeSelection; text: string; url: string; editing: boolean };

/**
 * What the link modal starts from: the selection (a caret inside a link counts as the whole
 * link, so editing it keeps its text), its text and the address of the link at its anchor.
 */
export function $readLinkContext(): LinkContext | null {
  const selection = $getSelection();
  if (!$isRangeSelection(selection)) return null;
  const link = $linkAt(selection.anchor.getNode());
  let saved = selection.clone();
  if (link && selection.isCollapsed()) {
    saved = $createRangeSelection();
    saved.anchor.set(link.getKey(), 0, "element");
    saved.focus.set(link.getKey(), link.getChildrenSize(), "element");
  }
  return { selection: saved, text: saved.getTextContent(), url: link ? link.getURL() : "", editing: link !== null };
}

/** Makes the remembered selection (or the text typed for it) a link to the address. */
export function $applyLink(context: LinkContext, text: string, url: string): void {
  $setSelection(context.selection.clone());
  const selection = $getSelection();
  if (!$isRangeSelection(selection)) return;
  const selectedText = selection.getTextContent();
  const replacement = text !== "" && text !== selectedText ? text : text === "" && selection.isCollapsed() ? url : null;
  if (replacement === null) {
    $toggleLink(url, LINK_ATTRIBUTES);
    return;
  }
  // Inserted text replaces the selection; a link it falls inside is left rather than nested.
  const link = $createLinkNode(url, LINK_ATTRIBUTES);
  link.append($createTextNode(replacement));
  const outer = $linkAt(selection.anchor.getNode());
  if (outer && selection.getTextContent() === outer.getTextContent()) {
    outer.replace(link);
  } else {
    selection.insertNodes([link]);
  }
  link.selectEnd();
}

/** Removes the link of the remembered selection. */
export function $removeLink(context: LinkContext): void {
  $setSelection(context.selection.clone());
  $toggleLink(null);
}
