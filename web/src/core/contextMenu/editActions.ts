import { readClipboardText, writeClipboardText } from "./clipboard";
import type { ClickedWord } from "./contextMenuTypes";
import { isSecretField } from "./findClickedWord";

type TextField = HTMLInputElement | HTMLTextAreaElement;

/** Sets a field's value through the element's own setter so frameworks see the change, then fires input and change. */
export function setFieldValue(field: TextField, value: string): void {
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  const setter = Object.getOwnPropertyDescriptor(prototype, "value")?.set;
  if (setter) setter.call(field, value);
  else field.value = value;
  field.dispatchEvent(new Event("input", { bubbles: true }));
  field.dispatchEvent(new Event("change", { bubbles: true }));
}

function placeCaret(field: TextField, at: number): void {
  try {
    field.setSelectionRange(at, at);
  } catch {
    // fields without a text selection
  }
}

/** Replaces a span of a field's value and puts the caret after the new text. */
export function replaceInField(field: TextField, start: number, end: number, text: string): void {
  const value = field.value;
  setFieldValue(field, value.slice(0, start) + text + value.slice(end));
  placeCaret(field, start + text.length);
}

function editableAncestor(node: Node | null): HTMLElement | null {
  const element = node instanceof Element ? node : (node?.parentElement ?? null);
  return element?.closest<HTMLElement>("[contenteditable]:not([contenteditable='false'])") ?? null;
}

/** Inserts text over the current selection of editable content, with the editing command or a "beforeinput" event. */
function insertIntoEditable(host: HTMLElement | null, text: string, inputType: string): void {
  let done: boolean;
  try {
    done = document.execCommand("insertText", false, text);
  } catch {
    done = false;
  }
  if (!done && host) {
    host.dispatchEvent(new InputEvent("beforeinput", { inputType, data: text, bubbles: true, cancelable: true }));
  }
}

function selectRange(range: Range): void {
  const selection = window.getSelection();
  selection?.removeAllRanges();
  selection?.addRange(range);
}

/** Puts a spelling suggestion in place of the clicked word, on the next frame after focusing its field. */
export function replaceClickedWord(clicked: ClickedWord, suggestion: string): void {
  const field = clicked.inputEl;
  if (field) {
    field.focus();
    requestAnimationFrame(() => replaceInField(field, clicked.inputStart, clicked.inputEnd, suggestion));
    return;
  }
  const range = clicked.range;
  const host = editableAncestor(range?.startContainer ?? null);
  if (!range || !host) return;
  host.focus();
  requestAnimationFrame(() => {
    selectRange(range);
    insertIntoEditable(host, suggestion, "insertText");
  });
}

/** A field's selection as remembered when the menu opened. */
export type FieldSelection = { field: TextField; start: number; end: number };

export function readFieldSelection(field: TextField): FieldSelection {
  let start = field.value.length;
  let end = start;
  try {
    start = field.selectionStart ?? start;
    end = field.selectionEnd ?? end;
  } catch {
    // fields without a text selection
  }
  return { field, start, end };
}

export async function copySelection(fieldSelection: FieldSelection | null, pageSelection: string): Promise<void> {
  if (fieldSelection) {
    const { field, start, end } = fieldSelection;
    if (end > start && !isSecretField(field)) await writeClipboardText(field.value.slice(start, end));
    return;
  }
  if (pageSelection) await writeClipboardText(pageSelection);
}

export async function cutSelection(fieldSelection: FieldSelection | null, pageRange: Range | null): Promise<void> {
  if (fieldSelection) {
    const { field, start, end } = fieldSelection;
    if (end <= start || isSecretField(field)) return;
    await writeClipboardText(field.value.slice(start, end));
    field.focus();
    replaceInField(field, start, end, "");
    return;
  }
  if (!pageRange) return;
  await writeClipboardText(pageRange.toString());
  const host = editableAncestor(pageRange.startContainer);
  host?.focus();
  selectRange(pageRange);
  insertIntoEditable(host, "", "deleteByCut");
}

export async function pasteClipboard(fieldSelection: FieldSelection | null, pageRange: Range | null): Promise<void> {
  const text = await readClipboardText();
  if (!text) return;
  if (fieldSelection) {
    const { field, start, end } = fieldSelection;
    field.focus();
    replaceInField(field, start, end, text);
    return;
  }
  const host = editableAncestor(pageRange?.startContainer ?? null);
  host?.focus();
  if (pageRange) selectRange(pageRange);
  insertIntoEditable(host, text, "insertFromPaste");
}

export function selectAll(field: TextField | null, editable: HTMLElement | null): void {
  if (field) {
    field.focus();
    field.select();
    return;
  }
  const range = document.createRange();
  range.selectNodeContents(editable ?? document.body);
  selectRange(range);
}
