import { $createHorizontalRuleNode, INSERT_HORIZONTAL_RULE_COMMAND } from "@lexical/extension";
import { LexicalComposer } from "@lexical/react/LexicalComposer";
import { useLexicalComposerContext } from "@lexical/react/LexicalComposerContext";
import { ClickableLinkPlugin } from "@lexical/react/LexicalClickableLinkPlugin";
import { HistoryPlugin } from "@lexical/react/LexicalHistoryPlugin";
import { LinkPlugin } from "@lexical/react/LexicalLinkPlugin";
import { ListPlugin } from "@lexical/react/LexicalListPlugin";
import { OnChangePlugin } from "@lexical/react/LexicalOnChangePlugin";
import { $insertNodeToNearestRoot, mergeRegister } from "@lexical/utils";
import { $getRoot, $getSelection, $isRangeSelection, COMMAND_PRIORITY_EDITOR } from "lexical";
import { forwardRef, useEffect, useImperativeHandle, type ForwardedRef } from "react";
import { mergeClassNames } from "@/core/theme";
import { PRO_NAMESPACE, logEditorError, proNodes, proTheme } from "./editorConfig";
import { setEditorText, stateJsonOf } from "./editorText";
import { EditorTextArea } from "./EditorTextArea";
import { ImageDragPlugin } from "./pro/ImagePlugin";
import { ProToolbar } from "./pro/ProToolbar";
import { isSafeLinkUrl } from "./safeContent";
import { registerSafeContent } from "./safeNodes";
import type { RichTextEditorProHandle, RichTextEditorProProps } from "./types";
import { useEditableFlag, useInitialValue } from "./useInitialValue";
import "./editors.css";

const cssLength = (value: number | string) => (typeof value === "number" ? `${value}px` : value);

function ProBehaviour({ value, readOnly, handleRef }: { value?: string; readOnly: boolean; handleRef: ForwardedRef<RichTextEditorProHandle> }) {
  const [editor] = useLexicalComposerContext();
  useInitialValue(value);
  useEditableFlag(!readOnly);

  useEffect(
    () =>
      mergeRegister(
        registerSafeContent(editor),
        editor.registerCommand(
          INSERT_HORIZONTAL_RULE_COMMAND,
          () => {
            $insertNodeToNearestRoot($createHorizontalRuleNode());
            return true;
          },
          COMMAND_PRIORITY_EDITOR,
        ),
      ),
    [editor],
  );

  useImperativeHandle(
    handleRef,
    () => ({
      getEditorState: () => stateJsonOf(editor),
      setEditorState: (text: string) => setEditorText(editor, text),
      insertText: (text: string) => {
        editor.focus();
        editor.update(
          () => {
            let selection = $getSelection();
            if (!$isRangeSelection(selection)) {
              $getRoot().selectEnd();
              selection = $getSelection();
            }
            if ($isRangeSelection(selection)) selection.insertText(text);
          },
          { discrete: true },
        );
      },
    }),
    [editor],
  );
  return null;
}

/** The full rich-text editor of mail bodies and document templates; its value is the editor-state JSON. */
export const RichTextEditorPro = forwardRef<RichTextEditorProHandle, RichTextEditorProProps>(function RichTextEditorPro(
  { value, onChange, placeholder = "Start typing…", className, minHeight = 200, maxHeight = 420, readOnly = false },
  ref,
) {
  const initialConfig = {
    namespace: PRO_NAMESPACE,
    nodes: proNodes,
    theme: proTheme,
    editable: !readOnly,
    onError: logEditorError("Lexical Pro Error:"),
  };
  return (
    <LexicalComposer initialConfig={initialConfig}>
      <div className={mergeClassNames("vx-rte vx-rte-pro flex flex-col rounded-lg border border-border bg-field", className)}>
        {readOnly ? null : <ProToolbar />}
        <div className="relative">
          <EditorTextArea placeholder={placeholder} style={{ minHeight: cssLength(minHeight), maxHeight: cssLength(maxHeight) }} />
        </div>
      </div>
      <HistoryPlugin />
      <ListPlugin />
      <LinkPlugin validateUrl={isSafeLinkUrl} attributes={{ target: "_blank", rel: "noopener noreferrer" }} />
      <ClickableLinkPlugin newTab />
      <ImageDragPlugin />
      <OnChangePlugin ignoreSelectionChange onChange={(editorState) => onChange?.(JSON.stringify(editorState.toJSON()))} />
      <ProBehaviour value={value} readOnly={readOnly} handleRef={ref} />
    </LexicalComposer>
  );
});
