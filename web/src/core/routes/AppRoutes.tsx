import { Suspense, type ReactNode } from "react";
import { Outlet, Route, Routes } from "react-router-dom";
import { getRouteList } from "./routeRegistry";
import { RouteLoadingFallback } from "./RouteLoadingFallback";
import type { RouteEntry } from "./routeTypes";

function pageElement(entry: RouteEntry): ReactNode {
  const Page = entry.component!;
  return (
    <Suspense fallback={<RouteLoadingFallback hideLoader={entry.hideLoader} />}>
      <div className="page-enter no-spacing">
        <Page />
      </div>
    </Suspense>
  );
}

function renderRoute(entry: RouteEntry, key: string): ReactNode {
  const nested = entry.children?.map((child, index) => renderRoute(child, `${key}.${index}`));
  const element = entry.component ? pageElement(entry) : <Outlet />;
  if (entry.path === "" && !nested?.length) return <Route key={key} index element={element} />;
  return (
    <Route key={key} path={entry.path} element={element}>
      {nested}
    </Route>
  );
}

/** The staff application's pages, from the registered route list. */
export function AppRoutes({ routes = getRouteList() }: { routes?: readonly RouteEntry[] }) {
  return <Routes>{routes.map((entry, index) => renderRoute(entry, String(index)))}</Routes>;
}
