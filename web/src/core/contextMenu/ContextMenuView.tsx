import { AnimatePresence, motion } from "framer-motion";
import { Fragment, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { ContextMenuRow } from "./ContextMenuRow";
import type { MenuEntry } from "./menuEntries";

const OFFSET_PX = 4;

type Props = {
  open: boolean;
  at: { x: number; y: number };
  groups: MenuEntry[][];
  wide: boolean;
  container: HTMLElement | null;
  onClose: () => void;
};

/** The popup: fixed at the pointer, opening to the right, kept inside the window. */
export function ContextMenuView({ open, at, groups, wide, container, onClose }: Props) {
  const panel = useRef<HTMLDivElement>(null);
  const [shift, setShift] = useState({ x: 0, y: 0 });

  useLayoutEffect(() => {
    const box = panel.current?.getBoundingClientRect();
    if (!open || !box) return;
    setShift({
      x: Math.min(0, window.innerWidth - (at.x + OFFSET_PX + box.width) - OFFSET_PX),
      y: Math.min(0, window.innerHeight - (at.y + box.height) - OFFSET_PX),
    });
  }, [open, at, groups]);

  if (!container) return null;
  return createPortal(
    <AnimatePresence>
      {open ? (
        <motion.div
          ref={panel}
          role="menu"
          data-app-context-menu="true"
          initial={{ opacity: 0, scale: 0.95 }}
          animate={{ opacity: 1, scale: 1 }}
          exit={{ opacity: 0, scale: 0.95 }}
          transition={{ duration: 0.12 }}
          style={{
            position: "fixed",
            left: at.x + OFFSET_PX + shift.x,
            top: at.y + shift.y,
            zIndex: 99999,
            width: wide ? "16rem" : "11rem",
            transformOrigin: "top left",
            pointerEvents: "auto",
          }}
          className="rounded-lg border border-neutral-200 bg-white p-1 text-neutral-900 shadow-xl dark:border-neutral-700 dark:bg-neutral-900 dark:text-neutral-100"
          // keep the focus and selection of the field the menu was opened on
          onMouseDown={(event) => event.preventDefault()}
          onContextMenu={(event) => event.preventDefault()}
        >
          {groups.map((group, index) => (
            <Fragment key={index}>
              {index > 0 ? <div role="separator" className="my-1 h-px bg-neutral-200 dark:bg-neutral-700" /> : null}
              {group.map((entry) => (
                <ContextMenuRow key={entry.key} entry={entry} onDone={onClose} />
              ))}
            </Fragment>
          ))}
        </motion.div>
      ) : null}
    </AnimatePresence>,
    container,
  );
}
