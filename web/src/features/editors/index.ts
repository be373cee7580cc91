export { SimpleLexicalEditor } from "./SimpleLexicalEditor";
export { RichTextEditorPro } from "./RichTextEditorPro";
export {
  lexicalStateToHtml,
  htmlToLexicalState,
  rteProStateToHtml,
  htmlToRteProState,
  lexicalStateToHtmlChecked,
  htmlToLexicalStateChecked,
  ConversionError,
} from "./converters";
export { convertLineDescriptions, LineDescriptionError } from "./convertLineDescriptions";
export { editorStartState } from "./editorStartState";
export type {
  SimpleLexicalEditorProps,
  SimpleLexicalEditorHandle,
  RichTextEditorProProps,
  RichTextEditorProHandle,
  LineWithDescription,
} from "./types";
