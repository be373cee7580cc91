import type { LexicalEditor, NodeKey } from "lexical";
import type { ImagePayload } from "../nodes/ImageNode";

export const IMAGE_DRAG_TYPE = "application/x-lexical-rte-pro-image";

let dragged: { editor: LexicalEditor; key: NodeKey } | null = null;

/** Starts moving a picture: the drag carries the picture's fields so the drop can rebuild it. */
export function startImageDrag(event: DragEvent, editor: LexicalEditor, key: NodeKey, payload: Required<ImagePayload>): void {
  const transfer = event.dataTransfer;
  if (!transfer || !editor.isEditable()) return;
  const { src, alt, width, height, alignment } = payload;
  transfer.setData(IMAGE_DRAG_TYPE, JSON.stringify({ src, alt, width, height, alignment }));
  transfer.setData("text/plain", "_");
  transfer.effectAllowed = "move";
  dragged = { editor, key };
}

/** The picture being moved inside this editor, if any. */
export function draggedImageKey(editor: LexicalEditor): NodeKey | null {
  return dragged && dragged.editor === editor ? dragged.key : null;
}

export function endImageDrag(): void {
  dragged = null;
}

export function readDraggedImage(event: DragEvent): Required<ImagePayload> | null {
  const text = event.dataTransfer?.getData(IMAGE_DRAG_TYPE);
  if (!text) return null;
  try {
    const data = JSON.parse(text) as Required<ImagePayload>;
    return typeof data.src === "string" ? data : null;
  } catch {
    return null;
  }
}

export function carriesImage(event: DragEvent): boolean {
  return Array.from(event.dataTransfer?.types ?? []).includes(IMAGE_DRAG_TYPE);
}

/** A drop lands only on an editable text area, and never on another picture. */
export function canDropAt(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target.closest(".vx-rte-image")) return false;
  return target.closest('[contenteditable="true"]') !== null;
}

/** The caret under the pointer, in whichever way the browser offers it. */
export function caretRangeAt(x: number, y: number): Range | null {
  const doc = document as Document & {
    caretPositionFromPoint?: (x: number, y: number) => { offsetNode: Node; offset: number } | null;
    caretRangeFromPoint?: (x: number, y: number) => Range | null;
  };
  if (doc.caretPositionFromPoint) {
    const position = doc.caretPositionFromPoint(x, y);
    if (!position) return null;
    const range = document.createRange();
    range.setStart(position.offsetNode, position.offset);
    range.collapse(true);
    return range;
  }
  return doc.caretRangeFromPoint ? doc.caretRangeFromPoint(x, y) : null;
}
