import { AnimatePresence, motion } from "framer-motion";
import { forwardRef } from "react";
import type { MenuPanelItem } from "./menuModel";

type MenuPanelProps = {
  items: MenuPanelItem[];
  /** Changes when another menu opens, so the items fade between menus. */
  itemsKey: string;
  onChoose: (action: string) => void;
};

/** The drop-down panel's content (measured by the bar, which animates the frame). */
export const MenuPanelContent = forwardRef<HTMLDivElement, MenuPanelProps>(function MenuPanelContent({ items, itemsKey, onChoose }, ref) {
  return (
    <div ref={ref} className="min-w-[220px] p-1.5" role="menu">
      <AnimatePresence mode="wait" initial={false}>
        <motion.div key={itemsKey} initial={{ opacity: 0 }} animate={{ opacity: 1 }} exit={{ opacity: 0 }} transition={{ duration: 0.16 }}>
          {items.map((item, index) =>
            item.type === "separator" ? (
              <div key={`separator-${index}`} className="mx-2 my-1 h-px bg-black/10 dark:bg-white/10" role="separator" />
            ) : (
              <button
                key={`${item.action}-${index}`}
                type="button"
                role="menuitem"
                tabIndex={-1}
                onClick={() => onChoose(item.action)}
                className="flex w-full items-center justify-between gap-6 rounded-md px-2.5 py-1.5 text-left text-[13px] hover:bg-black/5 dark:hover:bg-white/10"
              >
                <span>{item.label}</span>
                <span className="text-xs text-neutral-500">{item.submenu ? "▶" : item.shortcut}</span>
              </button>
            ),
          )}
        </motion.div>
      </AnimatePresence>
    </div>
  );
});
