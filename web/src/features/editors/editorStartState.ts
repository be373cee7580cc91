import { isEditorState } from "@/shared/forms";
import { htmlToLexicalState } from "./converters";

/** A stored description (HTML, or an older editor state) as the state its editor starts from. */
export const editorStartState = (description: string): string =>
  !description.trim() ? "" : isEditorState(description) ? description : htmlToLexicalState(description);
