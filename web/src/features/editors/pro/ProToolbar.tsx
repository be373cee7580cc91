import { INSERT_ORDERED_LIST_COMMAND, INSERT_UNORDERED_LIST_COMMAND, REMOVE_LIST_COMMAND } from "@lexical/list";
import { INSERT_HORIZONTAL_RULE_COMMAND } from "@lexical/extension";
import { useLexicalComposerContext } from "@lexical/react/LexicalComposerContext";
import { $createHeadingNode, $createQuoteNode } from "@lexical/rich-text";
import { $patchStyleText, $setBlocksType } from "@lexical/selection";
import { mergeRegister } from "@lexical/utils";
import {
  $createParagraphNode,
  $getSelection,
  $insertNodes,
  $isRangeSelection,
  $isTextNode,
  $setSelection,
  CAN_REDO_COMMAND,
  CAN_UNDO_COMMAND,
  COMMAND_PRIORITY_CRITICAL,
  FORMAT_ELEMENT_COMMAND,
  FORMAT_TEXT_COMMAND,
  INDENT_CONTENT_COMMAND,
  OUTDENT_CONTENT_COMMAND,
  REDO_COMMAND,
  UNDO_COMMAND,
  type BaseSelection,
} from "lexical";
import {
  AlignCenter,
  AlignJustify,
  AlignLeft,
  AlignRight,
  Baseline,
  Bold,
  Highlighter,
  ImagePlus,
  IndentDecrease,
  IndentIncrease,
  Italic,
  Link,
  List,
  ListOrdered,
  Minus,
  Redo2,
  RemoveFormatting,
  Strikethrough,
  Subscript,
  Superscript,
  Underline,
  Undo2,
} from "lucide-react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { showModalImperative } from "@/core/modals";
import { showToast } from "@/shared/kit";
import { compressImageFile } from "../imageCompression";
import { $createImageNode } from "../nodes/ImageNode";
import { ToolbarButton, ToolbarDivider } from "../ToolbarButton";
import { ColorPicker } from "./ColorPicker";
import { $applyLink, $readLinkContext, $removeLink, type LinkContext } from "./linkActions";
import { LinkModal, type LinkModalResult } from "./LinkModal";
import { BLOCK_TYPES, FONT_FAMILIES, FONT_SIZES, LINE_HEIGHTS, fontFamilyOption, lineHeightOption, type BlockType } from "./toolbarOptions";
import { useProToolbarState, type Alignment, type ToggleFormat } from "./useProToolbarState";

const FORMAT_BUTTONS: ReadonlyArray<{ format: ToggleFormat; label: string; icon: ReactNode }> = [
  { format: "bold", label: "Bold", icon: <Bold className="size-4" /> },
  { format: "italic", label: "Italic", icon: <Italic className="size-4" /> },
  { format: "underline", label: "Underline", icon: <Underline className="size-4" /> },
  { format: "strikethrough", label: "Strikethrough", icon: <Strikethrough className="size-4" /> },
  { format: "superscript", label: "Superscript", icon: <Superscript className="size-4" /> },
  { format: "subscript", label: "Subscript", icon: <Subscript className="size-4" /> },
];

const ALIGN_BUTTONS: ReadonlyArray<{ align: Alignment; label: string; icon: ReactNode }> = [
  { align: "left", label: "Align left", icon: <AlignLeft className="size-4" /> },
  { align: "center", label: "Align center", icon: <AlignCenter className="size-4" /> },
  { align: "right", label: "Align right", icon: <AlignRight className="size-4" /> },
  { align: "justify", label: "Justify", icon: <AlignJustify className="size-4" /> },
];

const selectClass = "h-8 rounded-md border border-border bg-field px-1.5 text-sm";

/** The file name without its extension, used as a new picture's alt text. */
export function altFromFileName(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(0, dot) : name;
}

export function ProToolbar() {
  const [editor] = useLexicalComposerContext();
  const state = useProToolbarState();
  const [canUndo, setCanUndo] = useState(false);
  const [canRedo, setCanRedo] = useState(false);
  const remembered = useRef<BaseSelection | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);

  useEffect(
    () =>
      mergeRegister(
        editor.registerCommand(CAN_UNDO_COMMAND, (value) => (setCanUndo(value), false), COMMAND_PRIORITY_CRITICAL),
        editor.registerCommand(CAN_REDO_COMMAND, (value) => (setCanRedo(value), false), COMMAND_PRIORITY_CRITICAL),
      ),
    [editor],
  );

  const remember = () => {
    remembered.current = editor.getEditorState().read(() => $getSelection()?.clone() ?? null);
  };
  const $restore = () => {
    if (remembered.current) $setSelection(remembered.current.clone());
  };

  const patchStyle = (styles: Record<string, string | null>, restore = false) =>
    editor.update(() => {
      if (restore) $restore();
      const selection = $getSelection();
      if ($isRangeSelection(selection)) $patchStyleText(selection, styles);
    });

  const setBlockType = (value: BlockType) =>
    editor.update(() => {
      const selection = $getSelection();
      if (!$isRangeSelection(selection)) return;
      $setBlocksType(selection, () =>
        value === "paragraph" ? $createParagraphNode() : value === "quote" ? $createQuoteNode() : $createHeadingNode(value),
      );
    });

  const toggleList = (kind: "bullet" | "number") => {
    if (state.listActive[kind]) editor.dispatchCommand(REMOVE_LIST_COMMAND, undefined);
    else editor.dispatchCommand(kind === "bullet" ? INSERT_UNORDERED_LIST_COMMAND : INSERT_ORDERED_LIST_COMMAND, undefined);
  };

  const clearFormatting = () =>
    editor.update(() => {
      const selection = $getSelection();
      if (!$isRangeSelection(selection)) return;
      // Patching first splits the edge text nodes, so clearing below stays inside the selection.
      $patchStyleText(selection, { color: null, "background-color": null, "font-family": null, "font-size": null });
      for (const node of selection.getNodes()) {
        if ($isTextNode(node)) {
          node.setFormat(0);
          node.setStyle("");
        }
      }
    });

  const openLink = async () => {
    const context: LinkContext | null = editor.getEditorState().read(() => $readLinkContext(), { editor });
    if (!context) return;
    const result = await showModalImperative<LinkModalResult>(
      (resolve) => <LinkModal initialText={context.text} initialUrl={context.url} editing={context.editing} onDone={resolve} />,
      { size: "md" },
    );
    if (!result) return;
    editor.update(() => {
      if (result.action === "remove") $removeLink(context);
      else $applyLink(context, result.text, result.url);
    });
  };

  const insertImage = async (file: File) => {
    try {
      const src = await compressImageFile(file);
      editor.update(() => {
        $restore();
        $insertNodes([$createImageNode({ src, alt: altFromFileName(file.name) })]);
      });
    } catch (error) {
      showToast(error instanceof Error && error.message ? error.message : "Could not process image", { variant: "danger" });
    }
  };

  const familyValue = fontFamilyOption(state.fontFamily) ?? state.fontFamily;

  return (
    <div role="toolbar" aria-label="Formatting" className="flex flex-wrap items-center gap-0.5 border-b border-border p-1">
      <select
        aria-label="Block type"
        className={selectClass}
        value={state.blockType}
        onChange={(event) => setBlockType(event.target.value as BlockType)}
      >
        {BLOCK_TYPES.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
      <ToolbarDivider />
      <select
        aria-label="Font family"
        className={selectClass}
        value={familyValue}
        onChange={(event) => patchStyle({ "font-family": event.target.value })}
      >
        {fontFamilyOption(state.fontFamily) ? null : <option value={state.fontFamily}>{state.fontFamily}</option>}
        {FONT_FAMILIES.map((family) => (
          <option key={family.value} value={family.value} style={{ fontFamily: family.value }}>
            {family.label}
          </option>
        ))}
      </select>
      <select
        aria-label="Font size"
        className={selectClass}
        value={state.fontSize}
        onChange={(event) => patchStyle({ "font-size": event.target.value })}
      >
        {FONT_SIZES.includes(state.fontSize) ? null : <option value={state.fontSize}>{state.fontSize}</option>}
        {FONT_SIZES.map((size) => (
          <option key={size} value={size}>
            {size}
          </option>
        ))}
      </select>
      <select
        aria-label="Line height"
        className={selectClass}
        value={lineHeightOption(state.lineHeight)}
        onChange={(event) => patchStyle({ "line-height": event.target.value })}
      >
        {LINE_HEIGHTS.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
      <ToolbarDivider />
      {FORMAT_BUTTONS.map(({ format, label, icon }) => (
        <ToolbarButton
          key={format}
          label={label}
          icon={icon}
          active={state.formatActive[format]}
          onPress={() => editor.dispatchCommand(FORMAT_TEXT_COMMAND, format)}
        />
      ))}
      <ToolbarDivider />
      <ColorPicker
        label="Text color"
        icon={<Baseline className="size-4" />}
        color={state.textColor}
        onOpen={remember}
        onApply={(hex) => patchStyle({ color: hex }, true)}
        onClear={() => patchStyle({ color: null }, true)}
      />
      <ColorPicker
        label="Background color"
        icon={<Highlighter className="size-4" />}
        color={state.bgColor}
        onOpen={remember}
        onApply={(hex) => patchStyle({ "background-color": hex }, true)}
        onClear={() => patchStyle({ "background-color": null }, true)}
      />
      <ToolbarDivider />
      {ALIGN_BUTTONS.map(({ align, label, icon }) => (
        <ToolbarButton
          key={align}
          label={label}
          icon={icon}
          active={state.align === align}
          onPress={() => editor.dispatchCommand(FORMAT_ELEMENT_COMMAND, align)}
        />
      ))}
      <ToolbarDivider />
      <ToolbarButton label="Bulleted list" icon={<List className="size-4" />} active={state.listActive.bullet} onPress={() => toggleList("bullet")} />
      <ToolbarButton
        label="Numbered list"
        icon={<ListOrdered className="size-4" />}
        active={state.listActive.number}
        onPress={() => toggleList("number")}
      />
      <ToolbarButton
        label="Outdent"
        icon={<IndentDecrease className="size-4" />}
        onPress={() => editor.dispatchCommand(OUTDENT_CONTENT_COMMAND, undefined)}
      />
      <ToolbarButton
        label="Indent"
        icon={<IndentIncrease className="size-4" />}
        onPress={() => editor.dispatchCommand(INDENT_CONTENT_COMMAND, undefined)}
      />
      <ToolbarDivider />
      <ToolbarButton
        label={state.hasLink ? "Edit / remove link" : "Insert link"}
        icon={<Link className="size-4" />}
        active={state.hasLink}
        onPress={() => void openLink()}
      />
      <ToolbarButton
        label="Insert image"
        icon={<ImagePlus className="size-4" />}
        onPress={() => {
          remember();
          fileInput.current?.click();
        }}
      />
      <input
        ref={fileInput}
        type="file"
        accept="image/*"
        hidden
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          if (file) void insertImage(file);
        }}
      />
      <ToolbarButton
        label="Horizontal rule"
        icon={<Minus className="size-4" />}
        onPress={() => editor.dispatchCommand(INSERT_HORIZONTAL_RULE_COMMAND, undefined)}
      />
      <ToolbarDivider />
      <ToolbarButton label="Clear formatting" icon={<RemoveFormatting className="size-4" />} onPress={clearFormatting} />
      <ToolbarButton
        label="Undo"
        icon={<Undo2 className="size-4" />}
        disabled={!canUndo}
        onPress={() => editor.dispatchCommand(UNDO_COMMAND, undefined)}
      />
      <ToolbarButton
        label="Redo"
        icon={<Redo2 className="size-4" />}
        disabled={!canRedo}
        onPress={() => editor.dispatchCommand(REDO_COMMAND, undefined)}
      />
    </div>
  );
}
