import { createHeadlessEditor } from "@lexical/headless";
import { $generateHtmlFromNodes } from "@lexical/html";
import type { CreateEditorArgs } from "lexical";
import { PRO_NAMESPACE, SIMPLE_NAMESPACE, proNodes, proTheme, simpleNodes, simpleTheme } from "./editorConfig";
import { $replaceWithHtml, loadStateJson, runUpdate } from "./editorText";

type ConverterSetup = {
  config: CreateEditorArgs;
  toHtmlFailure: string;
  fromHtmlFailure: string;
  editorError: string;
};

const simple: ConverterSetup = {
  config: { namespace: SIMPLE_NAMESPACE, nodes: simpleNodes, theme: simpleTheme },
  toHtmlFailure: "Failed to convert editor state to HTML:",
  fromHtmlFailure: "Failed to convert HTML to editor state:",
  editorError: "Lexical editor error:",
};

const pro: ConverterSetup = {
  config: { namespace: PRO_NAMESPACE, nodes: proNodes, theme: proTheme },
  toHtmlFailure: "Failed to convert RTE-Pro state to HTML:",
  fromHtmlFailure: "Failed to convert HTML to RTE-Pro state:",
  editorError: "Lexical Pro editor error:",
};

/**
 * A headless editor for one conversion. The editor reports its own failures to its error
 * handler instead of throwing, so they are collected and `check` rethrows the first.
 */
function headless(setup: ConverterSetup) {
  const errors: Error[] = [];
  const editor = createHeadlessEditor({
    ...setup.config,
    onError: (error) => {
      console.error(setup.editorError, error);
      errors.push(error);
    },
  });
  const check = () => {
    if (errors.length) throw errors[0];
  };
  return { editor, check };
}

/** A text that could not be converted; the caller keeps the stored text and refuses the save. */
export class ConversionError extends Error {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = "ConversionError";
  }
}

function stateToHtmlOrThrow(setup: ConverterSetup, json: string): string {
  if (!json || !json.trim()) return "";
  try {
    const { editor, check } = headless(setup);
    loadStateJson(editor, json);
    check();
    return editor.getEditorState().read(() => $generateHtmlFromNodes(editor, null));
  } catch (error) {
    console.error(setup.toHtmlFailure, error);
    throw new ConversionError("The text could not be converted to HTML.", { cause: error });
  }
}

function htmlToStateOrThrow(setup: ConverterSetup, html: string): string {
  if (!html || !html.trim()) return "";
  try {
    const { editor, check } = headless(setup);
    runUpdate(editor, () => $replaceWithHtml(editor, html));
    check();
    return JSON.stringify(editor.getEditorState().toJSON());
  } catch (error) {
    console.error(setup.fromHtmlFailure, error);
    throw new ConversionError("The stored text could not be read into the editor.", { cause: error });
  }
}

const orEmpty = (convert: () => string) => {
  try {
    return convert();
  } catch {
    return "";
  }
};

/** HTML of a compact editor's state JSON ("" for an empty or unreadable state). */
export function lexicalStateToHtml(json: string): string {
  return orEmpty(() => stateToHtmlOrThrow(simple, json));
}

/** Compact editor state JSON of an HTML text ("" when it cannot be read). */
export function htmlToLexicalState(html: string): string {
  return orEmpty(() => htmlToStateOrThrow(simple, html));
}

/** HTML of a Pro editor's state JSON ("" for an empty or unreadable state). */
export function rteProStateToHtml(json: string): string {
  return orEmpty(() => stateToHtmlOrThrow(pro, json));
}

/** Pro editor state JSON of an HTML text ("" when it cannot be read). */
export function htmlToRteProState(html: string): string {
  return orEmpty(() => htmlToStateOrThrow(pro, html));
}

/**
 * The checked forms, for every place a record is saved or loaded for editing: an empty input
 * gives "", a text that does not convert throws a `ConversionError` instead of becoming "",
 * so a failure never blanks the stored text.
 */
export const lexicalStateToHtmlChecked = (json: string) => stateToHtmlOrThrow(simple, json);
export const htmlToLexicalStateChecked = (html: string) => htmlToStateOrThrow(simple, html);
