import { useLexicalComposerContext } from "@lexical/react/LexicalComposerContext";
import { mergeRegister } from "@lexical/utils";
import {
  $createRangeSelection,
  $getNodeByKey,
  $insertNodes,
  $setSelection,
  COMMAND_PRIORITY_HIGH,
  DRAGOVER_COMMAND,
  DRAGSTART_COMMAND,
  DROP_COMMAND,
} from "lexical";
import { useEffect } from "react";
import { $createImageNode, $isImageNode } from "../nodes/ImageNode";
import { canDropAt, carriesImage, caretRangeAt, draggedImageKey, endImageDrag, readDraggedImage } from "./imageDrag";

/** Moves pictures by dragging them inside the editor. */
export function ImageDragPlugin() {
  const [editor] = useLexicalComposerContext();
  useEffect(
    () =>
      mergeRegister(
        // The picture's own drag start has filled the transfer; keep the editor from replacing it.
        editor.registerCommand(DRAGSTART_COMMAND, (event) => carriesImage(event), COMMAND_PRIORITY_HIGH),
        editor.registerCommand(
          DRAGOVER_COMMAND,
          (event) => {
            if (!carriesImage(event)) return false;
            if (canDropAt(event.target)) {
              event.preventDefault();
              if (event.dataTransfer) event.dataTransfer.dropEffect = "move";
            }
            return true;
          },
          COMMAND_PRIORITY_HIGH,
        ),
        editor.registerCommand(
          DROP_COMMAND,
          (event) => {
            const data = readDraggedImage(event);
            if (!data) return false;
            event.preventDefault();
            const key = draggedImageKey(editor);
            endImageDrag();
            if (!canDropAt(event.target) || !editor.isEditable()) return true;
            const range = caretRangeAt(event.clientX, event.clientY);
            editor.update(() => {
              const dragged = key ? $getNodeByKey(key) : null;
              if (range) {
                const selection = $createRangeSelection();
                selection.applyDOMRange(range);
                $setSelection(selection);
              }
              if ($isImageNode(dragged)) dragged.remove();
              $insertNodes([$createImageNode(data)]);
            });
            return true;
          },
          COMMAND_PRIORITY_HIGH,
        ),
      ),
    [editor],
  );
  return null;
}
