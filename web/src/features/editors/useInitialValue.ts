import { useLexicalComposerContext } from "@lexical/react/LexicalComposerContext";
import { useEffect, useRef } from "react";
import { loadStateJson } from "./editorText";

/** Loads the first non-empty `value` into the editor once; later values are left to `setEditorState`. */
export function useInitialValue(value: string | undefined): void {
  const [editor] = useLexicalComposerContext();
  const applied = useRef(false);
  useEffect(() => {
    if (applied.current || !value || !value.trim()) return;
    applied.current = true;
    try {
      loadStateJson(editor, value);
    } catch (error) {
      console.error("Failed to restore editor state:", error);
    }
  }, [editor, value]);
}

/** Keeps the editor's editable flag in step with a prop. */
export function useEditableFlag(editable: boolean): void {
  const [editor] = useLexicalComposerContext();
  useEffect(() => editor.setEditable(editable), [editor, editable]);
}
