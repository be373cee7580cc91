import { lazy, Suspense, type ComponentType } from "react";
import { CenteredLoader } from "@/core/modals";

/** A modal whose code loads the first time it opens. */
export function onDemand<P extends object>(load: () => Promise<ComponentType<P>>): ComponentType<P> {
  const Modal = lazy(async () => ({ default: await load() })) as unknown as ComponentType<P>;
  return function OnDemandModal(props: P) {
    return (
      <Suspense fallback={<CenteredLoader />}>
        <Modal {...props} />
      </Suspense>
    );
  };
}
