import { AnimatePresence, motion } from "framer-motion";
import { ChevronRight } from "lucide-react";
import { useState } from "react";
import { Link } from "react-router-dom";
import { childNavPath } from "../routes/buildNavItems";
import type { NavItem } from "../routes/routeTypes";
import { useSidebar } from "./SidebarProvider";

function RowTitle({ title }: { title?: string }) {
  const { open, animate } = useSidebar();
  return (
    <motion.span
      className="whitespace-pre text-sm"
      initial={false}
      animate={{ opacity: animate ? (open ? 1 : 0) : 1, display: animate && !open ? "none" : "inline-block" }}
    >
      {title}
    </motion.span>
  );
}

function PageLink({ to, icon, title }: { to: string; icon?: NavItem["icon"]; title?: string }) {
  return (
    <Link to={to} className="group/link flex items-center gap-2 py-1 text-neutral-700 dark:text-neutral-200">
      <span className="flex h-[18px] w-7 shrink-0 items-center justify-center">{icon}</span>
      <span className="transition-transform duration-150 group-hover/link:translate-x-1">
        <RowTitle title={title} />
      </span>
    </Link>
  );
}

/** A group: not a link; unfolds its children while hovered with the sidebar open. */
function GroupRow({ item }: { item: NavItem }) {
  const { open } = useSidebar();
  const [hovered, setHovered] = useState(false);
  const unfolded = open && hovered;
  return (
    <div onMouseEnter={() => setHovered(true)} onMouseLeave={() => setHovered(false)} data-testid="sidebar-group">
      <div className="flex cursor-default items-center gap-2 py-1 text-neutral-700 dark:text-neutral-200">
        <span className="relative flex h-[18px] w-7 shrink-0 items-center justify-center">
          <AnimatePresence initial={false} mode="wait">
            {open ? (
              <motion.span
                key="chevron"
                initial={{ scale: 0.6, opacity: 0 }}
                animate={{ scale: 1, opacity: 1, rotate: hovered ? 90 : 0 }}
                exit={{ scale: 0.6, opacity: 0 }}
                transition={{ duration: 0.1 }}
              >
                <ChevronRight size={15} />
              </motion.span>
            ) : (
              <motion.span
                key="icon"
                initial={{ scale: 0.6, opacity: 0 }}
                animate={{ scale: 1, opacity: 1 }}
                exit={{ scale: 0.6, opacity: 0 }}
                transition={{ duration: 0.1 }}
              >
                {item.icon}
              </motion.span>
            )}
          </AnimatePresence>
        </span>
        <RowTitle title={item.title} />
      </div>
      <AnimatePresence initial={false}>
        {unfolded ? (
          <motion.div
            key="children"
            className="overflow-hidden pl-7"
            initial={{ height: 0, opacity: 0 }}
            animate={{ height: "auto", opacity: 1 }}
            exit={{ height: 0, opacity: 0 }}
            transition={{ duration: 0.2 }}
          >
            {item.children!.map((child) => (
              <PageLink key={child.path} to={childNavPath(item.path, child.path)} icon={child.icon} title={child.title} />
            ))}
          </motion.div>
        ) : null}
      </AnimatePresence>
    </div>
  );
}

/** One navigation item of the sidebar. */
export function SidebarLinkRow({ item }: { item: NavItem }) {
  if (item.children && item.children.length > 0) return <GroupRow item={item} />;
  return <PageLink to={item.path} icon={item.icon} title={item.title} />;
}
