import { Suspense, type ReactNode } from "react";
import { Outlet, Route, Routes } from "react-router-dom";
import { useCurrentUser } from "../session/currentUserStore";
import { PageUnavailable } from "./PageUnavailable";
import { getRouteList } from "./routeRegistry";
import { RouteLoadingFallback } from "./RouteLoadingFallback";
import type { NavPermissionTree, RouteEntry } from "./routeTypes";

/**
 * A page that owns the global loader waits for data to hide it; one the user may not
 * open would never get that data, so it is refused here, in the page, instead.
 */
function refusedHere(entry: RouteEntry, permissions: NavPermissionTree | undefined): boolean {
  return entry.hideLoader === false && entry.permissionCheck !== undefined && permissions !== undefined && !entry.permissionCheck(permissions);
}

function RoutedPage({ entry }: { entry: RouteEntry }) {
  const permissions = useCurrentUser()?.permissions as NavPermissionTree | undefined;
  if (refusedHere(entry, permissions)) return <PageUnavailable title={entry.title} message={entry.refusal} />;
  const Page = entry.component!;
  return (
    <Suspense fallback={<RouteLoadingFallback hideLoader={entry.hideLoader} />}>
      <div className="page-enter no-spacing">
        <Page />
      </div>
    </Suspense>
  );
}

const pageElement = (entry: RouteEntry): ReactNode => <RoutedPage entry={entry} />;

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
