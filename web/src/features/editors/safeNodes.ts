import { $isLinkNode, AutoLinkNode, LinkNode } from "@lexical/link";
import { $dfs, mergeRegister } from "@lexical/utils";
import type { LexicalEditor, LexicalNode } from "lexical";
import { $isImageNode, ImageNode } from "./nodes/ImageNode";
import { isSafeImageSrc, isSafeLinkUrl } from "./safeContent";

/** Removes a link to other than a web, mail or phone address, keeping its text. */
function $unwrapUnsafeLink(node: LinkNode): void {
  if (!node.isAttached() || isSafeLinkUrl(node.getURL())) return;
  for (const child of node.getChildren()) node.insertBefore(child);
  node.remove();
}

function $removeUnsafeImage(node: ImageNode): void {
  if (node.isAttached() && !isSafeImageSrc(node.getSrc())) node.remove();
}

function $checkNode(node: LexicalNode): void {
  if ($isLinkNode(node)) $unwrapUnsafeLink(node);
  else if ($isImageNode(node)) $removeUnsafeImage(node);
}

/** Walks the whole document once; used after a stored state is loaded. */
export function $removeUnsafeNodes(): void {
  // Collected first: checking a node may move or remove others.
  for (const node of $dfs().map((entry) => entry.node)) $checkNode(node);
}

/**
 * Keeps an editor free of links to other than web, mail and phone addresses (their text stays)
 * and of pictures that are neither embedded data nor web addresses, whichever way they came in.
 */
export function registerSafeContent(editor: LexicalEditor): () => void {
  const cleanups: Array<() => void> = [];
  if (editor.hasNodes([LinkNode])) cleanups.push(editor.registerNodeTransform(LinkNode, $unwrapUnsafeLink));
  if (editor.hasNodes([AutoLinkNode])) cleanups.push(editor.registerNodeTransform(AutoLinkNode, $unwrapUnsafeLink));
  if (editor.hasNodes([ImageNode])) cleanups.push(editor.registerNodeTransform(ImageNode, $removeUnsafeImage));
  return mergeRegister(...cleanups);
}
