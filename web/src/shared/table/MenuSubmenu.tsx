import { ChevronRight } from "lucide-react";
import { useState, type ReactNode } from "react";

type MenuEntryTextProps = { label: string; description?: string; badge?: ReactNode };

/** The words of a menu row: its label (with an optional badge) over its description. */
export function MenuEntryText({ label, description, badge }: MenuEntryTextProps) {
  return (
    <span className="flex flex-col">
      <span className="flex items-center gap-2 text-sm font-medium">
        {label}
        {badge}
      </span>
      {description ? <span className="text-xs text-muted">{description}</span> : null}
    </span>
  );
}

/** A submenu row of a table menu: label and description, opening its content below. */
export function MenuSubmenu({ children, ...text }: MenuEntryTextProps & { children: ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <div className="flex flex-col">
      <button
        type="button"
        aria-expanded={open}
        className="flex items-center justify-between gap-3 rounded-lg px-2 py-2 text-left hover:bg-default/60"
        onClick={() => setOpen((value) => !value)}
      >
        <MenuEntryText {...text} />
        <ChevronRight className={`size-4 transition-transform ${open ? "rotate-90" : ""}`} aria-hidden />
      </button>
      {open ? <div className="pl-2">{children}</div> : null}
    </div>
  );
}
