import { useRef, type MouseEvent, type ReactNode } from "react";
import { useContextMenuItems, type ContextMenuItem } from "@/core/contextMenu";

const noItems: ContextMenuItem[] = [];

type ContextMenuRowProps = {
  items?: ContextMenuItem[];
  className?: string;
  onClick?: (event: MouseEvent<HTMLTableRowElement>) => void;
  children: ReactNode;
};

/** A table row that offers its items in the application's context menu. */
export function ContextMenuRow({ items = noItems, className, onClick, children }: ContextMenuRowProps) {
  const row = useRef<HTMLTableRowElement>(null);
  useContextMenuItems(row, items);
  return (
    <tr ref={row} className={className} onClick={onClick}>
      {children}
    </tr>
  );
}
