import { motion } from "framer-motion";
import type { ReactNode } from "react";
import { mergeClassNames } from "../theme/mergeClassNames";
import { useSidebar } from "./SidebarProvider";

/** The collapsible navigation panel: 60 px closed, 280 px open; opens while the pointer is over it. */
export function SidebarPanel({ children, className }: { children?: ReactNode; className?: string }) {
  const { open, setOpen, animate } = useSidebar();
  return (
    <motion.nav
      aria-label="Main navigation"
      data-testid="sidebar"
      data-open={open}
      className={mergeClassNames("hidden h-full shrink-0 flex-col overflow-x-hidden overflow-y-auto p-4 no-button-scrollbar md:flex", className)}
      initial={false}
      animate={{ width: animate ? (open ? 280 : 60) : 280 }}
      onMouseEnter={() => setOpen(true)}
      onMouseLeave={() => setOpen(false)}
    >
      {children}
    </motion.nav>
  );
}
