import { Check } from "lucide-react";
import { mergeClassNames } from "@/core/theme";

/** The "All" entry of a multiple-selection menu: choosing it selects every listed item. */
export function SelectAllItem({ checked, onSelectAll }: { checked: boolean; onSelectAll: () => void }) {
  return (
    <div
      role="menuitemcheckbox"
      aria-checked={checked}
      tabIndex={0}
      className="flex cursor-pointer items-center gap-2 rounded-lg px-2 py-1.5 text-sm hover:bg-default/60"
      onClick={onSelectAll}
      onKeyDown={(event) => {
        if (event.key !== "Enter" && event.key !== " ") return;
        event.preventDefault();
        onSelectAll();
      }}
    >
      <span
        className={mergeClassNames(
          "flex size-4 items-center justify-center rounded border",
          checked ? "border-accent bg-accent text-accent-foreground" : "border-border",
        )}
      >
        {checked ? <Check className="size-3" aria-hidden /> : null}
      </span>
      <span>All</span>
    </div>
  );
}
