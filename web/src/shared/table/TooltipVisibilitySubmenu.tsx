import { Check } from "lucide-react";
import { MenuSubmenu } from "./MenuSubmenu";
import { SelectAllItem } from "./SelectAllItem";
import { tooltipKeys, tooltipVisibilityDescriptions, tooltipVisibilityLabels, useTooltipStore, type TooltipKey } from "./useTooltipStore";

/** Switches the lists' hover previews on and off. */
export function TooltipVisibilitySubmenu({ keys = tooltipKeys }: { keys?: readonly TooltipKey[] }) {
  const visible = useTooltipStore((state) => state.visible);
  const toggle = useTooltipStore((state) => state.toggle);
  const reset = useTooltipStore((state) => state.reset);
  return (
    <MenuSubmenu label="Tooltip Visibility" description="Enable or disable hover previews">
      <div role="group" aria-label="Tooltips" className="flex flex-col py-1">
        <div className="flex items-center justify-between px-3 py-1.5 text-xs font-semibold text-muted">
          <span>Tooltips</span>
          <button type="button" title="Reset to defaults" className="rounded px-1.5 py-0.5 hover:bg-default" onClick={reset}>
            Reset
          </button>
        </div>
        <SelectAllItem checked={keys.every((key) => visible[key])} onSelectAll={() => keys.filter((key) => !visible[key]).forEach(toggle)} />
        {keys.map((key) => (
          <div
            key={key}
            role="menuitemcheckbox"
            aria-checked={visible[key]}
            tabIndex={0}
            className="flex cursor-pointer items-center gap-2 rounded-lg px-2 py-1.5 hover:bg-default/60"
            onClick={() => toggle(key)}
            onKeyDown={(event) => (event.key === "Enter" || event.key === " ") && (event.preventDefault(), toggle(key))}
          >
            <span className="flex size-4 items-center justify-center rounded border border-border">
              {visible[key] ? <Check className="size-3" aria-hidden /> : null}
            </span>
            <span className="flex flex-col">
              <span className="text-sm">{tooltipVisibilityLabels[key]}</span>
              <span className="text-xs text-muted">{tooltipVisibilityDescriptions[key]}</span>
            </span>
          </div>
        ))}
      </div>
    </MenuSubmenu>
  );
}
