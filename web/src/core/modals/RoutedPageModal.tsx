import { Suspense } from "react";
import { Route, Routes } from "react-router-dom";
import { CenteredLoader } from "./CenteredLoader";
import { PageModalErrorBoundary } from "./PageModalErrorBoundary";
import type { PageModalMatch } from "./pageModalRegistry";

/**
 * A registered route page drawn inside a modal. The page reads its route
 * parameters, query and fragment as usual: they come from the address it was opened with.
 */
export function RoutedPageModal({ match }: { match: PageModalMatch }) {
  const Page = match.component;
  return (
    <PageModalErrorBoundary>
      <Suspense fallback={<CenteredLoader />}>
        <Routes location={{ pathname: match.path, search: match.search, hash: match.hash }}>
          <Route path={match.pattern} element={<Page />} />
        </Routes>
      </Suspense>
    </PageModalErrorBoundary>
  );
}
