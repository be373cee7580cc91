import { createElement, useEffect, type ComponentProps, type ComponentType } from "react";
import { whenFirstScreenIdle } from "@/core/contextMenu/whenFirstScreenIdle";
import { importWithOneRetry } from "@/core/routes/lazyPage";

/** A component whose module loads when it is first drawn, or ahead of that by `load`. */
// Components take whatever props they declare.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type DeferredComponent<T extends ComponentType<any>> = ComponentType<ComponentProps<T>> & { load: () => Promise<void> };

/**
 * A component kept off the start path. Until its module has loaded, drawing it suspends (a
 * Suspense boundary above shows its fallback) and starts the load; once loaded, it draws at
 * once, also where it had never been drawn. A load that failed (after one retry) is passed to
 * the error boundary when a drawing started it, and is forgotten, so a later drawing tries again.
 */
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export function deferredComponent<T extends ComponentType<any>>(importer: () => Promise<{ default: T }>): DeferredComponent<T> {
  let loaded: T | undefined;
  let loading: Promise<void> | undefined;
  let failure: { error: unknown } | undefined;
  const load = () =>
    (loading ??= importWithOneRetry(importer).then(
      (module) => {
        loaded = module.default;
      },
      (error: unknown) => {
        loading = undefined;
        throw error;
      },
    ));

  function Deferred(props: ComponentProps<T>) {
    if (loaded) return createElement(loaded, props);
    if (failure) {
      const { error } = failure;
      failure = undefined;
      throw error;
    }
    // Suspends until the load settles; drawn again then, the component shows it or its failure.
    throw load().catch((error: unknown) => {
      failure = { error };
    });
  }
  return Object.assign(Deferred, { load: () => load().catch(() => undefined) });
}

/**
 * Loads the given components' modules once the first screen is drawn and the page is idle,
 * so they are at hand when first drawn without weighing on the way to the first screen.
 * Returns a cancel function.
 */
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export function loadAfterFirstScreen(...components: ReadonlyArray<DeferredComponent<ComponentType<any>>>): () => void {
  return whenFirstScreenIdle(() => components.forEach((component) => void component.load()));
}

/** `loadAfterFirstScreen` for the time a component is mounted; the components are module constants. */
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export function useLoadAfterFirstScreen(...components: ReadonlyArray<DeferredComponent<ComponentType<any>>>): void {
  useEffect(() => loadAfterFirstScreen(...components), []); // eslint-disable-line react-hooks/exhaustive-deps
}
