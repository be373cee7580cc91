import { useCallback, useRef, useState, type DragEvent } from "react";
import type { RegisteredColumn } from "./columnTypes";
import { useTableController } from "./useTableController";

const transparentPixel = (() => {
  if (typeof Image === "undefined") return null;
  const image = new Image(1, 1);
  image.src = "data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7";
  return image;
})();

type ReorderOptions = { tableId: string; columns: RegisteredColumn[]; hiddenKeys?: string[] };

/** Live drag reordering of a column menu's items, committed to the controller on drop. */
export function useColumnReorder({ tableId, columns, hiddenKeys = [] }: ReorderOptions) {
  const { reorderColumns } = useTableController();
  const [draggingKey, setDraggingKey] = useState<string | null>(null);
  const [workingOrder, setWorkingOrder] = useState<string[] | null>(null);
  const workingRef = useRef<string[] | null>(null);

  const commit = useCallback(() => {
    if (workingRef.current) reorderColumns(tableId, workingRef.current);
    workingRef.current = null;
    setWorkingOrder(null);
    setDraggingKey(null);
  }, [reorderColumns, tableId]);

  const byKey = new Map(columns.map((column) => [column.key, column]));
  const ordered = workingOrder ? workingOrder.map((key) => byKey.get(key)).filter((c): c is RegisteredColumn => Boolean(c)) : columns;
  const hidden = new Set(hiddenKeys);
  const displayColumns = ordered.filter((column) => !hidden.has(column.key));

  const gripProps = (key: string) => ({
    draggable: true,
    title: "Drag to reorder",
    onClick: (event: { stopPropagation: () => void; preventDefault: () => void }) => {
      event.stopPropagation();
      event.preventDefault();
    },
    onPointerDown: (event: { stopPropagation: () => void }) => event.stopPropagation(),
    onDragStart: (event: DragEvent) => {
      const order = columns.map((column) => column.key);
      workingRef.current = order;
      setWorkingOrder(order);
      setDraggingKey(key);
      event.dataTransfer.effectAllowed = "move";
      event.dataTransfer.setData("text/plain", key);
      if (transparentPixel) event.dataTransfer.setDragImage(transparentPixel, 0, 0);
    },
    onDragEnd: commit,
  });

  const dragRowProps = (key: string) => ({
    onDragOver: (event: DragEvent) => {
      if (!draggingKey) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = "move";
      const order = workingRef.current;
      if (!order || key === draggingKey) return;
      const next = order.filter((k) => k !== draggingKey);
      next.splice(order.indexOf(key), 0, draggingKey);
      workingRef.current = next;
      setWorkingOrder(next);
    },
    onDrop: (event: DragEvent) => {
      event.preventDefault();
      commit();
    },
    style: { opacity: draggingKey === key ? 0.4 : 1 },
  });

  return { displayColumns, draggingKey, dragRowProps, gripProps, isDragging: (key: string) => draggingKey === key };
}
