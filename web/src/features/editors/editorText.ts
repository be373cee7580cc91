import { $generateNodesFromDOM } from "@lexical/html";
import { $dfs } from "@lexical/utils";
import { $getRoot, $insertNodes, $isElementNode, $isRootOrShadowRoot, type LexicalEditor } from "lexical";
import { isEditorState } from "@/shared/forms";
import { $isImageNode } from "./nodes/ImageNode";
import { $removeUnsafeNodes } from "./safeNodes";

/** The editor's current value: its state as JSON text. */
export function stateJsonOf(editor: LexicalEditor): string {
  return JSON.stringify(editor.getEditorState().toJSON());
}

/** Replaces the document with the nodes read from an HTML text. Runs inside an update. */
export function $replaceWithHtml(editor: LexicalEditor, html: string): void {
  const dom = new DOMParser().parseFromString(html, "text/html");
  const nodes = $generateNodesFromDOM(editor, dom);
  const root = $getRoot();
  root.clear();
  root.select();
  $insertNodes(nodes);
  $liftPictures();
  $removeUnsafeNodes();
}

/** Pictures stand on lines of their own: one read from inside a paragraph is moved after it. */
function $liftPictures(): void {
  for (const node of $dfs().map((entry) => entry.node)) {
    if (!$isImageNode(node)) continue;
    const parent = node.getParent();
    if (!parent || $isRootOrShadowRoot(parent)) continue;
    const block = node.getTopLevelElementOrThrow();
    block.insertAfter(node);
    if ($isElementNode(block) && block.getChildrenSize() === 0) block.remove();
  }
}

/** Loads a state JSON into an editor and drops what may not be in it; throws when it does not parse. */
export function loadStateJson(editor: LexicalEditor, json: string): void {
  const state = editor.parseEditorState(json);
  // A state that failed to parse comes back empty (the editor reports why to its error handler).
  if (state.isEmpty()) throw new Error("The editor state is empty or could not be read.");
  editor.setEditorState(state);
  runUpdate(editor, $removeUnsafeNodes);
}

/**
 * Runs an update at once and rethrows what failed in it (the editor would otherwise hand
 * the error to its own error handler and the caller would never know).
 */
export function runUpdate(editor: LexicalEditor, work: () => void): void {
  let failure: unknown = null;
  editor.update(
    () => {
      try {
        work();
      } catch (error) {
        failure = error;
      }
    },
    { discrete: true },
  );
  if (failure) throw failure;
}

/** The live editors' `setEditorState`: state JSON or HTML, then the editor gives up focus. */
export function setEditorText(editor: LexicalEditor, text: string): void {
  if (isEditorState(text)) {
    try {
      loadStateJson(editor, text);
    } catch (error) {
      console.error("Failed to set editor state from JSON:", error);
    }
  } else {
    try {
      runUpdate(editor, () => $replaceWithHtml(editor, text));
    } catch (error) {
      console.error("Failed to set editor state from HTML:", error);
    }
  }
  editor.blur();
}
