import { useRef, useState } from "react";
import type { AnimatedIconHandle } from "./icons";
import type { MenuEntry } from "./menuEntries";

const rowClass =
  "flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-left text-sm outline-none " +
  "enabled:hover:bg-neutral-100 enabled:focus-visible:bg-neutral-100 disabled:opacity-60 " +
  "dark:enabled:hover:bg-neutral-800 dark:enabled:focus-visible:bg-neutral-800";

/** One menu row; a row with children opens its submenu to the right on hover or click. */
export function ContextMenuRow({ entry, onDone }: { entry: MenuEntry; onDone: () => void }) {
  const [open, setOpen] = useState(false);
  const iconHandle = useRef<AnimatedIconHandle>(null);
  const AnimatedIcon = entry.animatedIcon;
  const hasChildren = Boolean(entry.children?.length);

  return (
    <div
      className="relative"
      onMouseEnter={() => {
        iconHandle.current?.startAnimation();
        if (hasChildren) setOpen(true);
      }}
      onMouseLeave={() => {
        iconHandle.current?.stopAnimation();
        if (hasChildren) setOpen(false);
      }}
    >
      <button
        type="button"
        role="menuitem"
        aria-haspopup={hasChildren ? "menu" : undefined}
        aria-expanded={hasChildren ? open : undefined}
        disabled={entry.disabled}
        className={rowClass}
        onClick={() => {
          if (hasChildren) {
            setOpen((value) => !value);
            return;
          }
          onDone();
          entry.onSelect?.();
        }}
      >
        <span className="flex h-[18px] w-[18px] shrink-0 items-center justify-center" aria-hidden>
          {AnimatedIcon ? <AnimatedIcon ref={iconHandle} size={16} /> : entry.icon}
          {entry.busy ? <span className="h-3.5 w-3.5 animate-spin rounded-full border-2 border-neutral-300 border-t-neutral-600" /> : null}
        </span>
        <span className="min-w-0 flex-1">
          <span className="block truncate">{entry.label}</span>
          {entry.description ? <span className="block truncate text-xs text-neutral-500">{entry.description}</span> : null}
        </span>
        {entry.badge ? (
          <span
            className={
              "rounded px-1.5 py-0.5 text-[10px] font-medium " +
              (entry.badge === "misspelled" ? "bg-red-100 text-red-700" : "bg-green-100 text-green-700")
            }
          >
            {entry.badge}
          </span>
        ) : null}
        {entry.shortcut ? <span className="text-xs text-neutral-400">{entry.shortcut}</span> : null}
        {hasChildren ? <span className="text-xs text-neutral-400">›</span> : null}
      </button>
      {hasChildren && open ? (
        <div
          role="menu"
          className="absolute left-full top-0 ml-1 w-48 rounded-lg border border-neutral-200 bg-white p-1 shadow-lg dark:border-neutral-700 dark:bg-neutral-900"
        >
          {entry.children!.map((child) => (
            <ContextMenuRow key={child.key} entry={child} onDone={onDone} />
          ))}
        </div>
      ) : null}
    </div>
  );
}
