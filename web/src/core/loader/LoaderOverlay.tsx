import { Loader } from "./Loader";
import { loaderStore } from "./loaderStore";
import { mergeClassNames } from "../theme/mergeClassNames";

type LoaderOverlayProps = {
  /** Low-device mode: a solid layer without blur or transitions. */
  lowDeviceMode?: boolean;
};

/** The full-screen layer that shows the global loader with its texts. */
export function LoaderOverlay({ lowDeviceMode = false }: LoaderOverlayProps) {
  const isVisible = loaderStore((state) => state.isVisible);
  const title = loaderStore((state) => state.title);
  const subtitle = loaderStore((state) => state.subtitle);
  return (
    <div
      data-testid="loader-overlay"
      data-visible={isVisible}
      aria-hidden={!isVisible}
      className={mergeClassNames(
        "fixed inset-0 z-[9998] flex items-center justify-center",
        lowDeviceMode
          ? "no-motion bg-white dark:bg-black"
          : "bg-white/60 backdrop-blur-xl transition-[opacity,transform] duration-300 dark:bg-black/60",
        isVisible ? "scale-100 opacity-100" : "pointer-events-none scale-95 opacity-0",
      )}
    >
      {isVisible ? <Loader title={title} subtitle={subtitle} /> : null}
    </div>
  );
}
