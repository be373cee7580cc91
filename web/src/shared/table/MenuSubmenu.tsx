import { ChevronRight } from "lucide-react";
import { useState, type ReactNode } from "react";

/** A submenu row of a table menu: label and description, opening its content below. */
export function MenuSubmenu({ label, description, children }: { label: string; description?: string; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <div className="flex flex-col">
      <button
        type="button"
        aria-expanded={open}
        className="flex items-center justify-between gap-3 rounded-lg px-2 py-2 text-left hover:bg-default/60"
        onClick={() => setOpen((value) => !value)}
      >
        <span className="flex flex-col">
          <span className="text-sm font-medium">{label}</span>
          {description ? <span className="text-xs text-muted">{description}</span> : null}
        </span>
        <ChevronRight className={`size-4 transition-transform ${open ? "rotate-90" : ""}`} aria-hidden />
      </button>
      {open ? <div className="pl-2">{children}</div> : null}
    </div>
  );
}
