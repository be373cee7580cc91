/** Props and imperative handles of the two rich-text editors. An editor's value is its state JSON text ("" = empty). */

export type SimpleLexicalEditorProps = {
  /** Initial state JSON; applied once, later changes are ignored (use the handle's `setEditorState`). */
  value?: string;
  onChange?: (json: string) => void;
  placeholder?: string;
  readOnly?: boolean;
};

export type SimpleLexicalEditorHandle = {
  getEditorState(): string;
  /** Loads state JSON, or HTML when the text is not state JSON. */
  setEditorState(text: string): void;
  appendParagraph(text: string): void;
};

export type RichTextEditorProProps = {
  /** Initial state JSON; applied once, later changes are ignored (use the handle's `setEditorState`). */
  value?: string;
  onChange?: (json: string) => void;
  placeholder?: string;
  className?: string;
  /** Pixels when a number, otherwise a CSS length. */
  minHeight?: number | string;
  /** Pixels when a number, otherwise a CSS length. */
  maxHeight?: number | string;
  /** Shows the text without its toolbar and takes no input. */
  readOnly?: boolean;
};

export type RichTextEditorProHandle = {
  getEditorState(): string;
  /** Loads state JSON, or HTML when the text is not state JSON. */
  setEditorState(text: string): void;
  /** Focuses the editor and inserts the text at the selection. */
  insertText(text: string): void;
};

/** Any document line with an editor-state `description`. */
export type LineWithDescription = { description?: string | null };
