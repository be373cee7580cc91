import { useLexicalComposerContext } from "@lexical/react/LexicalComposerContext";
import { useLexicalNodeSelection } from "@lexical/react/useLexicalNodeSelection";
import { mergeRegister } from "@lexical/utils";
import {
  $getNodeByKey,
  CLICK_COMMAND,
  COMMAND_PRIORITY_LOW,
  KEY_BACKSPACE_COMMAND,
  KEY_DELETE_COMMAND,
  type LexicalEditor,
  type NodeKey,
} from "lexical";
import { AlignCenter, AlignLeft, AlignRight, Image as ImageIcon, Trash2, Type } from "lucide-react";
import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent, type ReactNode } from "react";
import { showModalImperative } from "@/core/modals";
import { mergeClassNames } from "@/core/theme";
import { Button } from "@/shared/kit";
import { AltTextModal } from "../pro/AltTextModal";
import { startImageDrag } from "../pro/imageDrag";
import { $isImageNode, type ImageAlignment, type ImageDimension, type ImageNode } from "./ImageNode";
import { resizedSize, type ResizeCorner } from "./imageResize";

type ImageViewProps = {
  nodeKey: NodeKey;
  src: string;
  alt: string;
  width: ImageDimension;
  height: ImageDimension;
  alignment: ImageAlignment;
};

const CORNERS: ReadonlyArray<{ corner: ResizeCorner; className: string; cursor: string }> = [
  { corner: "nw", className: "-left-1.5 -top-1.5", cursor: "nwse-resize" },
  { corner: "ne", className: "-right-1.5 -top-1.5", cursor: "nesw-resize" },
  { corner: "sw", className: "-bottom-1.5 -left-1.5", cursor: "nesw-resize" },
  { corner: "se", className: "-bottom-1.5 -right-1.5", cursor: "nwse-resize" },
];

const ALIGN_ACTIONS: ReadonlyArray<{ alignment: ImageAlignment; label: string; icon: ReactNode }> = [
  { alignment: "none", label: "Inline", icon: <ImageIcon className="size-4" /> },
  { alignment: "left", label: "Float left", icon: <AlignLeft className="size-4" /> },
  { alignment: "center", label: "Center", icon: <AlignCenter className="size-4" /> },
  { alignment: "right", label: "Float right", icon: <AlignRight className="size-4" /> },
];

function updateImage(editor: LexicalEditor, key: NodeKey, change: (node: ImageNode) => void): void {
  editor.update(() => {
    const node = $getNodeByKey(key);
    if ($isImageNode(node)) change(node);
  });
}

/** How a picture of the Pro editor looks and is edited: selection, corner resizing, alignment, alt text and removal. */
export function ImageView({ nodeKey, src, alt, width, height, alignment }: ImageViewProps) {
  const [editor] = useLexicalComposerContext();
  const [isSelected, setSelected, clearSelection] = useLexicalNodeSelection(nodeKey);
  const imageRef = useRef<HTMLImageElement>(null);
  const [liveSize, setLiveSize] = useState<{ width: number; height: number } | null>(null);
  const editable = editor.isEditable();

  const updateNode = (change: (node: ImageNode) => void) => updateImage(editor, nodeKey, change);

  useEffect(
    () =>
      mergeRegister(
        editor.registerCommand(
          CLICK_COMMAND,
          (event: MouseEvent) => {
            if (event.target !== imageRef.current) return false;
            if (!event.shiftKey) clearSelection();
            setSelected(true);
            return true;
          },
          COMMAND_PRIORITY_LOW,
        ),
        ...[KEY_DELETE_COMMAND, KEY_BACKSPACE_COMMAND].map((command) =>
          editor.registerCommand(
            command,
            (event: KeyboardEvent) => {
              if (!isSelected) return false;
              event.preventDefault();
              updateImage(editor, nodeKey, (node) => node.remove());
              return true;
            },
            COMMAND_PRIORITY_LOW,
          ),
        ),
      ),
    [editor, isSelected, nodeKey, clearSelection, setSelected],
  );

  const startResize = (corner: ResizeCorner) => (event: ReactPointerEvent<HTMLSpanElement>) => {
    const image = imageRef.current;
    if (!image) return;
    event.preventDefault();
    event.stopPropagation();
    const start = { width: image.getBoundingClientRect().width, height: image.getBoundingClientRect().height };
    const container = image.closest(".vx-rte-content") ?? image.parentElement;
    const containerWidth = container ? container.getBoundingClientRect().width : start.width;
    const startX = event.clientX;
    let latest = start;
    const move = (moveEvent: PointerEvent) => {
      latest = resizedSize(start, corner, moveEvent.clientX - startX, containerWidth);
      setLiveSize(latest);
    };
    const stop = () => {
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", stop);
      window.removeEventListener("pointercancel", stop);
      setLiveSize(null);
      updateNode((node) => node.setSize(Math.round(latest.width), Math.round(latest.height)));
    };
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", stop);
    window.addEventListener("pointercancel", stop);
  };

  const editAlt = async () => {
    const next = await showModalImperative<string>((resolve) => <AltTextModal initial={alt} onSave={resolve} />, { size: "md" });
    if (next !== undefined) updateNode((node) => node.setAlt(next.trim()));
  };

  const shownWidth = liveSize ? liveSize.width : width === "inherit" ? undefined : width;
  const shownHeight = liveSize ? liveSize.height : height === "inherit" ? undefined : height;
  const showTools = isSelected && editable;

  return (
    <span className="relative inline-block max-w-full">
      {showTools ? (
        <span
          role="toolbar"
          aria-label="Image"
          className="absolute -top-11 left-0 z-10 flex gap-0.5 rounded-lg border border-border bg-surface p-1 shadow-md"
          contentEditable={false}
        >
          {ALIGN_ACTIONS.map((action) => (
            <Button
              key={action.alignment}
              isIconOnly
              size="sm"
              animationLevel={0}
              preventFocusOnPress
              aria-label={action.label}
              aria-pressed={alignment === action.alignment}
              variant={alignment === action.alignment ? "secondary" : "ghost"}
              className={mergeClassNames("size-8 min-w-8", alignment === action.alignment && "text-accent")}
              onPress={() => updateNode((node) => node.setAlignment(action.alignment))}
            >
              {action.icon}
            </Button>
          ))}
          <Button size="sm" animationLevel={0} variant="ghost" aria-label="Alt text" onPress={() => void editAlt()}>
            <Type className="size-4" /> Alt text
          </Button>
          <Button isIconOnly size="sm" animationLevel={0} variant="ghost" aria-label="Delete" onPress={() => updateNode((node) => node.remove())}>
            <Trash2 className="size-4 text-danger" />
          </Button>
        </span>
      ) : null}
      <img
        ref={imageRef}
        src={src}
        alt={alt}
        width={shownWidth}
        height={shownHeight}
        draggable={editable}
        className={mergeClassNames(isSelected && "is-selected")}
        onDragStart={(event) => startImageDrag(event.nativeEvent, editor, nodeKey, { src, alt, width, height, alignment })}
      />
      {showTools
        ? CORNERS.map(({ corner, className, cursor }) => (
            <span
              key={corner}
              aria-hidden
              data-corner={corner}
              className={mergeClassNames("vx-rte-image-handle", className)}
              style={{ cursor }}
              draggable={false}
              onPointerDown={startResize(corner)}
              // A press on a handle must not start dragging the selected picture as content.
              onMouseDown={(event) => event.preventDefault()}
              onDragStart={(event) => event.preventDefault()}
            />
          ))
        : null}
      {liveSize ? (
        <span className="absolute bottom-2 right-2 whitespace-nowrap rounded bg-black/70 px-1.5 py-0.5 text-xs text-white">
          {Math.round(liveSize.width)} × {Math.round(liveSize.height)}
        </span>
      ) : null}
    </span>
  );
}
