import type { ClickedWord, MenuKind } from "./contextMenuTypes";

const wordCharacter = /[\p{L}\p{N}']/u;

/** The run of letters, digits and apostrophes around `offset` in `text`, or nothing. */
export function wordAround(text: string, offset: number): { word: string; start: number; end: number } | null {
  let start = Math.max(0, Math.min(offset, text.length));
  let end = start;
  while (start > 0 && wordCharacter.test(text[start - 1]!)) start -= 1;
  while (end < text.length && wordCharacter.test(text[end]!)) end += 1;
  return end > start ? { word: text.slice(start, end), start, end } : null;
}

type TextField = HTMLInputElement | HTMLTextAreaElement;

/** The selected text of a field (trimmed), else the word at its caret. */
function wordInField(field: TextField): ClickedWord | null {
  const value = field.value ?? "";
  let start: number | null = null;
  let end: number | null = null;
  try {
    start = field.selectionStart;
    end = field.selectionEnd;
  } catch {
    // fields without a text selection (number, email in some browsers)
  }
  if (start !== null && end !== null && end > start) {
    const selected = value.slice(start, end);
    const trimmed = selected.trim();
    if (trimmed !== "") {
      const lead = selected.length - selected.trimStart().length;
      return { word: trimmed, range: null, inputEl: field, inputStart: start + lead, inputEnd: start + lead + trimmed.length };
    }
  }
  const found = wordAround(value, start ?? value.length);
  return found ? { word: found.word, range: null, inputEl: field, inputStart: found.start, inputEnd: found.end } : null;
}

function caretAtPoint(x: number, y: number): { node: Node; offset: number } | null {
  const doc = document as Document & {
    caretPositionFromPoint?: (x: number, y: number) => { offsetNode: Node; offset: number } | null;
    caretRangeFromPoint?: (x: number, y: number) => Range | null;
  };
  const position = doc.caretPositionFromPoint?.(x, y);
  if (position) return { node: position.offsetNode, offset: position.offset };
  const range = doc.caretRangeFromPoint?.(x, y);
  return range ? { node: range.startContainer, offset: range.startOffset } : null;
}

/** The page selection (trimmed), else the word under the point, which must lie in a text node. */
function wordInPage(selection: Selection | null, x: number, y: number): ClickedWord | null {
  const selected = selection?.toString().trim() ?? "";
  if (selection && selected !== "" && selection.rangeCount > 0) {
    const range = selection.getRangeAt(0).cloneRange();
    return { word: selected, range, inputEl: null, inputStart: range.startOffset, inputEnd: range.endOffset };
  }
  const caret = caretAtPoint(x, y);
  if (!caret || caret.node.nodeType !== Node.TEXT_NODE) return null;
  const found = wordAround(caret.node.textContent ?? "", caret.offset);
  if (!found) return null;
  const range = document.createRange();
  range.setStart(caret.node, found.start);
  range.setEnd(caret.node, found.end);
  return { word: found.word, range, inputEl: null, inputStart: found.start, inputEnd: found.end };
}

/** A field whose value must never leave it: no spelling word, nothing copied or cut. */
export function isSecretField(field: TextField | null): boolean {
  return field instanceof HTMLInputElement && field.type === "password";
}

/** What kind of target was right-clicked. */
export function menuKindOf(target: EventTarget | null): { kind: MenuKind; field: TextField | null; editable: HTMLElement | null } {
  if (target instanceof HTMLInputElement) return { kind: "input", field: target, editable: null };
  if (target instanceof HTMLTextAreaElement) return { kind: "textarea", field: target, editable: null };
  const element = target instanceof Element ? target : target instanceof Node ? target.parentElement : null;
  const editable = element?.closest<HTMLElement>("[contenteditable]:not([contenteditable='false'])") ?? null;
  if (editable?.isContentEditable) return { kind: "editable", field: null, editable };
  return { kind: "generic", field: null, editable: null };
}

/** The word the user right-clicked, for the field or the page point under the pointer. */
export function findClickedWord(field: TextField | null, point: { x: number; y: number }): ClickedWord | null {
  if (isSecretField(field)) return null;
  if (field) return wordInField(field);
  return wordInPage(window.getSelection(), point.x, point.y);
}
