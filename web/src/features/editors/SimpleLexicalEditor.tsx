import { $isListNode, INSERT_ORDERED_LIST_COMMAND, INSERT_UNORDERED_LIST_COMMAND, ListNode, REMOVE_LIST_COMMAND } from "@lexical/list";
import { LexicalComposer } from "@lexical/react/LexicalComposer";
import { useLexicalComposerContext } from "@lexical/react/LexicalComposerContext";
import { HistoryPlugin } from "@lexical/react/LexicalHistoryPlugin";
import { ListPlugin } from "@lexical/react/LexicalListPlugin";
import { OnChangePlugin } from "@lexical/react/LexicalOnChangePlugin";
import { $getNearestNodeOfType, mergeRegister } from "@lexical/utils";
import {
  $createParagraphNode,
  $createTextNode,
  $getRoot,
  $getSelection,
  $isRangeSelection,
  COMMAND_PRIORITY_LOW,
  FORMAT_TEXT_COMMAND,
  SELECTION_CHANGE_COMMAND,
  type TextFormatType,
} from "lexical";
import { Bold, Italic, List, ListOrdered, Underline } from "lucide-react";
import { forwardRef, useEffect, useImperativeHandle, useState, type ReactNode } from "react";
import { SIMPLE_NAMESPACE, logEditorError, simpleNodes, simpleTheme } from "./editorConfig";
import { setEditorText, stateJsonOf } from "./editorText";
import { EditorTextArea } from "./EditorTextArea";
import { ToolbarButton, ToolbarDivider } from "./ToolbarButton";
import type { SimpleLexicalEditorHandle, SimpleLexicalEditorProps } from "./types";
import { useEditableFlag, useInitialValue } from "./useInitialValue";
import "./editors.css";

type ListKind = "bullet" | "number";
type SimpleToolbarState = { bold: boolean; italic: boolean; underline: boolean; list: ListKind | null };

const FORMATS: ReadonlyArray<{ format: "bold" | "italic" | "underline"; label: string; icon: ReactNode }> = [
  { format: "bold", label: "Bold", icon: <Bold className="size-4" /> },
  { format: "italic", label: "Italic", icon: <Italic className="size-4" /> },
  { format: "underline", label: "Underline", icon: <Underline className="size-4" /> },
];

const LISTS: ReadonlyArray<{ kind: ListKind; label: string; icon: ReactNode }> = [
  { kind: "bullet", label: "Bullet", icon: <List className="size-4" /> },
  { kind: "number", label: "Number", icon: <ListOrdered className="size-4" /> },
];

function SimpleToolbar() {
  const [editor] = useLexicalComposerContext();
  const [state, setState] = useState<SimpleToolbarState>({ bold: false, italic: false, underline: false, list: null });

  useEffect(() => {
    const read = () => {
      const selection = $getSelection();
      if (!$isRangeSelection(selection)) return;
      const list = $getNearestNodeOfType(selection.anchor.getNode(), ListNode);
      const kind = $isListNode(list) ? list.getListType() : null;
      setState({
        bold: selection.hasFormat("bold"),
        italic: selection.hasFormat("italic"),
        underline: selection.hasFormat("underline"),
        list: kind === "bullet" || kind === "number" ? kind : null,
      });
    };
    return mergeRegister(
      editor.registerUpdateListener(({ editorState }) => editorState.read(read)),
      editor.registerCommand(
        SELECTION_CHANGE_COMMAND,
        () => {
          read();
          return false;
        },
        COMMAND_PRIORITY_LOW,
      ),
    );
  }, [editor]);

  const toggleList = (kind: ListKind) => {
    if (state.list === kind) editor.dispatchCommand(REMOVE_LIST_COMMAND, undefined);
    else editor.dispatchCommand(kind === "bullet" ? INSERT_UNORDERED_LIST_COMMAND : INSERT_ORDERED_LIST_COMMAND, undefined);
  };

  return (
    <div role="toolbar" aria-label="Formatting" aria-orientation="vertical" className="flex flex-col items-center gap-0.5 border-r border-border p-1">
      <div role="group" aria-label="format" className="flex flex-col gap-0.5">
        {FORMATS.map(({ format, label, icon }) => (
          <ToolbarButton
            key={format}
            label={label}
            icon={icon}
            active={state[format]}
            onPress={() => editor.dispatchCommand(FORMAT_TEXT_COMMAND, format as TextFormatType)}
          />
        ))}
      </div>
      <ToolbarDivider vertical />
      <div role="group" aria-label="lists" className="flex flex-col gap-0.5">
        {LISTS.map(({ kind, label, icon }) => (
          <ToolbarButton key={kind} label={label} icon={icon} active={state.list === kind} onPress={() => toggleList(kind)} />
        ))}
      </div>
    </div>
  );
}

function SimpleHandle({ handleRef }: { handleRef: React.ForwardedRef<SimpleLexicalEditorHandle> }) {
  const [editor] = useLexicalComposerContext();
  useImperativeHandle(
    handleRef,
    () => ({
      getEditorState: () => stateJsonOf(editor),
      setEditorState: (text: string) => setEditorText(editor, text),
      appendParagraph: (text: string) => {
        editor.update(
          () => {
            const paragraph = $createParagraphNode();
            paragraph.append($createTextNode(text));
            $getRoot().append(paragraph);
          },
          { discrete: true },
        );
      },
    }),
    [editor],
  );
  return null;
}

function SimpleValue({ value, readOnly }: { value?: string; readOnly: boolean }) {
  useInitialValue(value);
  useEditableFlag(!readOnly);
  return null;
}

/** The compact rich-text editor of line descriptions, notes and terms; its value is the editor-state JSON. */
export const SimpleLexicalEditor = forwardRef<SimpleLexicalEditorHandle, SimpleLexicalEditorProps>(function SimpleLexicalEditor(
  { value, onChange, placeholder = "Enter text...", readOnly = false },
  ref,
) {
  const initialConfig = {
    namespace: SIMPLE_NAMESPACE,
    nodes: simpleNodes,
    theme: simpleTheme,
    editable: !readOnly,
    onError: logEditorError("Lexical Error:"),
  };
  return (
    <LexicalComposer initialConfig={initialConfig}>
      <div className="vx-rte vx-rte-simple flex overflow-hidden rounded-lg border border-border bg-field">
        {readOnly ? null : <SimpleToolbar />}
        <div className="relative min-w-0 flex-1">
          <EditorTextArea placeholder={placeholder} className="max-h-[206px] min-h-16" />
        </div>
      </div>
      <HistoryPlugin />
      <ListPlugin />
      <SimpleValue value={value} readOnly={readOnly} />
      <OnChangePlugin ignoreSelectionChange onChange={(editorState) => onChange?.(JSON.stringify(editorState.toJSON()))} />
      <SimpleHandle handleRef={ref} />
    </LexicalComposer>
  );
});
