import { mergeClassNames } from "@/core/theme";

export type PageTab = { key: string; label: string; count?: number };

/** An underline tab bar; a tab with a count above 0 shows it beside its label. */
export function PageTabs({ tabs, active, onChange }: { tabs: PageTab[]; active: string; onChange: (key: string) => void }) {
  return (
    <div role="tablist" className="flex gap-4 border-b border-border">
      {tabs.map((tab) => {
        const selected = tab.key === active;
        return (
          <button
            key={tab.key}
            type="button"
            role="tab"
            aria-selected={selected}
            onClick={() => onChange(tab.key)}
            className={mergeClassNames(
              "-mb-px border-b-2 px-1 pb-2 text-sm transition-colors",
              selected ? "border-accent font-semibold text-foreground" : "border-transparent text-muted hover:text-foreground",
            )}
          >
            {tab.label}
            {tab.count !== undefined && tab.count > 0 ? <span className="ml-1.5 text-xs text-muted">{tab.count}</span> : null}
          </button>
        );
      })}
    </div>
  );
}
