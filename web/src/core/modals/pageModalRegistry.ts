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

/** A registered page found for an address; `search` and `hash` ("" or with their "?" and "#") go with it to the page. */
export type PageModalMatch = { pattern: string; component: PageComponent; path: string; search: string; hash: string };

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

/** Splits an address into its path, its query (from the first "?") and its fragment (from the first "#"). */
function splitAddress(address: string): { path: string; search: string; hash: string } {
  const hashAt = address.indexOf("#");
  const hash = hashAt >= 0 ? address.slice(hashAt) : "";
  const beforeHash = hashAt >= 0 ? address.slice(0, hashAt) : address;
  const searchAt = beforeHash.indexOf("?");
  return {
    path: searchAt >= 0 ? beforeHash.slice(0, searchAt) : beforeHash,
    search: searchAt >= 0 ? beforeHash.slice(searchAt) : "",
    hash,
  };
}

/**
 * The registered page for an address, or undefined. The page is found by the path alone;
 * the query and fragment are kept for the page, which reads them as it would on its route.
 */
export function matchPageModal(address: string): PageModalMatch | undefined {
  const { path, search, hash } = splitAddress(address);
  const exact = pageModalRegistry.exact.get(path);
  if (exact) return { ...exact, path, search, hash };
  const found = pageModalRegistry.patterns.find((entry) => entry.regex.test(path));
  return found ? { pattern: found.pattern, component: found.component, path, search, hash } : undefined;
}

/** Empties the registry; for tests. */
export function clearPageModalRegistry(): void {
  pageModalRegistry.exact.clear();
  pageModalRegistry.patterns.length = 0;
}
