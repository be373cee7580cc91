import { toast } from "@heroui/react";
import { Suspense, useEffect, useState } from "react";
import { deferredComponent } from "@/core/boot/deferredComponent";
import { whenFirstScreenIdle } from "@/core/contextMenu/whenFirstScreenIdle";

const ToastRegion = deferredComponent(() => import("./ToastRegion"));

/**
 * The toast region, kept off the start path: it is drawn once the first screen is up, or at
 * the first toast if that comes sooner. Toasts raised before it is drawn wait in the queue.
 */
export function DeferredToastRegion() {
  const [drawn, setDrawn] = useState(() => toast.getQueue().visibleToasts.length > 0);
  useEffect(() => {
    if (drawn) return;
    const draw = () => setDrawn(true);
    const unsubscribe = toast.getQueue().subscribe(draw);
    const cancel = whenFirstScreenIdle(draw);
    return () => {
      unsubscribe();
      cancel();
    };
  }, [drawn]);
  return drawn ? (
    <Suspense fallback={null}>
      <ToastRegion />
    </Suspense>
  ) : null;
}
