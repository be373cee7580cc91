import { useLocation } from "react-router-dom";
import { usePageReady } from "./usePageReady";

/**
 * What a route shows until its page is built: the page's title and a plain
 * note, nothing that looks like it works. It hides the global loader, as a
 * page that owns the loader would once its data arrived.
 */
export function PagePlaceholder({ title }: { title: string }) {
  usePageReady();
  // The address the page was opened with (also inside a page modal), for tests to read.
  const { pathname, search } = useLocation();
  return (
    <section className="p-6" data-testid="page-placeholder" data-address={pathname + search}>
      <h1 className="text-2xl font-semibold">{title}</h1>
      <p className="mt-2 text-sm text-muted">This page is not available in this version yet.</p>
    </section>
  );
}
