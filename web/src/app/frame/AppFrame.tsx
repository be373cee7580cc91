import { MotionGlobalConfig } from "framer-motion";
import { useEffect, type ReactNode } from "react";
import { preferencesStore } from "@/core/layout";
import { mergeClassNames } from "@/core/theme";
import { TableControllerProvider } from "@/shared/table/TableControllerProvider";
import { DeferredToastRegion } from "./DeferredToastRegion";

/** The outermost frame of every client: low-device mode, toasts and table layouts. */
export function AppFrame({ children }: { children?: ReactNode }) {
  const lowDeviceMode = preferencesStore((state) => state.lowDeviceMode);
  useEffect(() => {
    MotionGlobalConfig.skipAnimations = lowDeviceMode;
  }, [lowDeviceMode]);
  return (
    <div className={mergeClassNames("base", lowDeviceMode && "no-motion")} data-testid="app-frame">
      <DeferredToastRegion />
      <TableControllerProvider>{children}</TableControllerProvider>
    </div>
  );
}
