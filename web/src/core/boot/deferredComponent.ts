import { lazy, useEffect, type ComponentType, type LazyExoticComponent } from "react";
import { whenFirstScreenIdle } from "@/core/contextMenu/whenFirstScreenIdle";
import { importWithOneRetry } from "@/core/routes/lazyPage";

/** A lazily loaded component that can also be loaded ahead of its first drawing. */
// Components take whatever props they declare.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type DeferredComponent<T extends ComponentType<any>> = LazyExoticComponent<T> & { load: () => Promise<unknown> };

/**
 * A component kept off the start path: its module is fetched when it is first drawn, or
 * earlier by `useLoadAfterFirstScreen`. A failed load (after one retry) is forgotten, so
 * a later drawing tries again.
 */
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export function deferredComponent<T extends ComponentType<any>>(importer: () => Promise<{ default: T }>): DeferredComponent<T> {
  let loading: Promise<{ default: T }> | undefined;
  const load = () =>
    (loading ??= importWithOneRetry(importer).catch((error: unknown) => {
      loading = undefined;
      throw error;
    }));
  return Object.assign(lazy(load), { load: () => load().catch(() => undefined) });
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
