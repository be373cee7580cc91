import { lazy, Suspense, useEffect, useState, type ComponentType } from "react";
import { isDesktopShell } from "../desktop/isDesktopShell";
import { importWithOneRetry } from "../routes/lazyPage";
import { CenteredLoader } from "./CenteredLoader";
import { getBoundModalStack } from "./imperativeModals";
import type { ModalOptions, ModalResolve } from "./modalTypes";
import { PageModalErrorBoundary } from "./PageModalErrorBoundary";

// eslint-disable-next-line @typescript-eslint/no-explicit-any
type PageModule = { default: ComponentType<any> };
export type PageImporter = () => Promise<PageModule>;

type LoadedPageProps = { importer: PageImporter; pageProps: Record<string, unknown>; resolve: ModalResolve };

/** Desktop shell: the module is loaded by an effect and a failure is shown in place. */
function EffectLoadedPage({ importer, pageProps, resolve }: LoadedPageProps) {
  const [state, setState] = useState<{ Page?: PageModule["default"]; error?: string }>({});
  useEffect(() => {
    let active = true;
    importer().then(
      (module) => active && setState({ Page: module.default }),
      (error: unknown) => active && setState({ error: error instanceof Error && error.message ? error.message : "Failed to load" }),
    );
    return () => {
      active = false;
    };
  }, [importer]);
  if (state.error) {
    return (
      <div role="alert" className="flex h-12 items-center justify-center px-4 text-danger">
        {state.error}
      </div>
    );
  }
  if (!state.Page) return <CenteredLoader />;
  const Page = state.Page;
  return <Page {...pageProps} resolve={resolve} />;
}

/** Browser: the page is a lazy component under a suspense boundary. */
function LazyLoadedPage({ importer, pageProps, resolve }: LoadedPageProps) {
  const [Page] = useState(() => lazy(importer));
  return (
    <Suspense fallback={<CenteredLoader />}>
      <Page {...pageProps} resolve={resolve} />
    </Suspense>
  );
}

/**
 * Opens a page module as a full-cover modal, handing it `pageProps` and the
 * modal's `resolve`; settles with what the page resolves.
 */
export function showPageAsModal<T = unknown>(
  importer: PageImporter,
  pageProps: Record<string, unknown> = {},
  options: ModalOptions = {},
): Promise<T | undefined> {
  const stack = getBoundModalStack();
  if (!stack) {
    console.error("[showPageAsModal] GlobalModalProvider is not mounted.");
    return Promise.resolve(undefined);
  }
  const Loaded = isDesktopShell ? EffectLoadedPage : LazyLoadedPage;
  // A page opened as a modal loads like a routed page: one dropped fetch is tried again.
  const load = () => importWithOneRetry(importer);
  return stack.showModal<T>(
    (resolve) => (
      <PageModalErrorBoundary>
        <Loaded importer={load} pageProps={pageProps} resolve={resolve as ModalResolve} />
      </PageModalErrorBoundary>
    ),
    { ...options, size: "cover", isPageModal: true },
  );
}
