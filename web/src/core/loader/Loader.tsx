import { mergeClassNames } from "../theme/mergeClassNames";

export type LoaderSize = "sm" | "md" | "lg";

const markSize: Record<LoaderSize, string> = { sm: "size-20", md: "size-32", lg: "size-40" };
const titleSize: Record<LoaderSize, string> = { sm: "text-sm", md: "text-base", lg: "text-lg" };

type LoaderProps = {
  title?: string;
  subtitle?: string;
  size?: LoaderSize;
  className?: string;
};

/** The animated loading mark: four rotating rings, with optional texts below. */
export function Loader({ title, subtitle, size = "md", className }: LoaderProps) {
  return (
    <div role="status" aria-live="polite" className={mergeClassNames("flex flex-col items-center gap-4", className)}>
      <div className={mergeClassNames("loader-mark", markSize[size])} aria-hidden="true">
        <span className="loader-ring loader-ring--1" />
        <span className="loader-ring loader-ring--2" />
        <span className="loader-ring loader-ring--3" />
        <span className="loader-ring loader-ring--4" />
      </div>
      {title ? <p className={mergeClassNames("loader-text font-semibold text-foreground", titleSize[size])}>{title}</p> : null}
      {subtitle ? <p className="loader-text loader-text--late text-sm text-muted">{subtitle}</p> : null}
    </div>
  );
}
