import type { ReactNode } from "react";

export type PageShellProps = {
  title: ReactNode;
  subtitle?: ReactNode;
  actions?: ReactNode;
  tabs?: ReactNode;
  children?: ReactNode;
};

/** A full-height page frame: header with actions, the tab bar and a scrolling body. */
export function PageShell({ title, subtitle, actions, tabs, children }: PageShellProps) {
  return (
    <section className="flex h-full min-h-0 flex-col">
      <header className="flex flex-wrap items-start justify-between gap-3 px-6 pt-6 pb-3">
        <div className="min-w-0">
          <h1 className="text-2xl font-semibold">{title}</h1>
          {subtitle ? <p className="mt-1 text-sm text-muted">{subtitle}</p> : null}
        </div>
        {actions ? <div className="flex items-center gap-2">{actions}</div> : null}
      </header>
      {tabs ? <div className="px-6">{tabs}</div> : null}
      <div className="custom-scrollbar min-h-0 flex-1 overflow-y-auto px-6 py-4">{children}</div>
    </section>
  );
}
