import type { ComponentType } from "react";

/** The part of a route entry the page-modal registry reads. */
export type PageModalRoute = {
  path?: string;
  // Route components take whatever props their page declares.
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  component?: ComponentType<any>;
  noModal?: boolean;
  children?: readonly PageModalRoute[];
};

// eslint-disable-next-line @typescript-eslint/no-explicit-any
type PageComponent = ComponentType<any>;

export type PageModalMatch = { pattern: string; component: PageComponent; path: string };

export const pageModalRegistry = {
  exact: new Map<string, { pattern: string; component: PageComponent }>(),
  patterns: [] as { pattern: string; regex: RegExp; component: PageComponent }[],
};

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/** Full address of a route under its parent: empty parts skipped, always a leading "/". */
export function joinRoutePath(parentPath: string, path: string | undefined): string {
  if (path === "/") return "/";
  const parts = [...parentPath.split("/"), ...(path ?? "").split("/")].filter((part) => part !== "");
  return `/${parts.join("/")}`;
}

export function patternToRegExp(pattern: string): RegExp {
  const source = pattern
    .split("/")
    .map((segment) => (segment.startsWith(":") ? "[^/]+" : escapeRegExp(segment)))
    .join("/");
  return new RegExp(`^${source}$`);
}

/** Registers every routed page (except `noModal` ones) so navigation inside a modal can open it as a page modal. */
export function registerPageModals(routes: readonly PageModalRoute[], parentPath = ""): void {
  for (const route of routes) {
    const fullPath = joinRoutePath(parentPath, route.path);
    if (route.component && !route.noModal) {
      if (fullPath.includes(":")) {
        pageModalRegistry.patterns.push({ pattern: fullPath, regex: patternToRegExp(fullPath), component: route.component });
      } else {
        pageModalRegistry.exact.set(fullPath, { pattern: fullPath, component: route.component });
      }
    }
    if (route.children) registerPageModals(route.children, fullPath);
  }
}

/** The registered page for an address (query and fragment ignored), or undefined. */
export function matchPageModal(address: string): PageModalMatch | undefined {
  const path = address.split("?")[0]!.split("#")[0]!;
  const exact = pageModalRegistry.exact.get(path);
  if (exact) return { ...exact, path };
  const found = pageModalRegistry.patterns.find((entry) => entry.regex.test(path));
  return found ? { pattern: found.pattern, component: found.component, path } : undefined;
}

/** Empties the registry; for tests. */
export function clearPageModalRegistry(): void {
  pageModalRegistry.exact.clear();
  pageModalRegistry.patterns.length = 0;
}
