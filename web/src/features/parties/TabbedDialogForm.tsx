import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { Button, PageTabs, type PageTab } from "@/shared/kit";

export type TabbedDialogFormProps = {
  title: string;
  tabs: PageTab[];
  tab: string;
  onTab: (key: string) => void;
  onSubmit: () => void;
  onCancel: () => void;
  saving: boolean;
  submitLabel: string;
  /** The submit button's text while saving. */
  savingLabel?: string;
  /** Keeps the submit button off, e.g. while the record loads. */
  submitDisabled?: boolean;
  /** Fills a full-cover dialog: the panels take the free height and the buttons stay at the bottom. */
  fill?: boolean;
  /** The panels, as `TabPanel`s. */
  children: ReactNode;
};

/** A record dialog's frame: title, tabs, the panels given as children, and Cancel / submit. */
export function TabbedDialogForm({
  title,
  tabs,
  tab,
  onTab,
  onSubmit,
  onCancel,
  saving,
  submitLabel,
  savingLabel = "Saving...",
  submitDisabled,
  fill,
  children,
}: TabbedDialogFormProps) {
  return (
    <form
      className={mergeClassNames("flex flex-col gap-4 p-6", fill && "min-h-full")}
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <h2 className="text-xl font-semibold">{title}</h2>
      <PageTabs tabs={tabs} active={tab} onChange={onTab} />
      {/* The panels share one grid cell, so the dialog keeps the tallest panel's height on every tab. */}
      <div className={mergeClassNames("grid", fill && "flex-1 content-start")}>{children}</div>
      <div className="flex justify-end gap-3 border-t border-border pt-4">
        <Button type="button" variant="secondary" onPress={onCancel} isDisabled={saving}>
          Cancel
        </Button>
        <Button type="submit" isDisabled={saving || submitDisabled}>
          {saving ? savingLabel : submitLabel}
        </Button>
      </div>
    </form>
  );
}

/**
 * One tab's fields. An inactive panel keeps its place (and the values typed in it)
 * but is invisible and out of reach of focus and assistive technology.
 */
export function TabPanel({ active, className, children }: { active: boolean; className?: string; children: ReactNode }) {
  return (
    <div
      role="tabpanel"
      inert={!active}
      aria-hidden={!active || undefined}
      className={mergeClassNames("col-start-1 row-start-1 flex flex-col gap-3", !active && "invisible", className)}
    >
      {children}
    </div>
  );
}
