import { useAnimation } from "framer-motion";
import { useCallback, useImperativeHandle, type MouseEvent, type Ref } from "react";

/** What a parent gets when it takes a handle to an animated icon. */
export type AnimatedIconHandle = { startAnimation: () => void; stopAnimation: () => void };

export type AnimatedIconProps = {
  size?: number;
  className?: string;
  ref?: Ref<AnimatedIconHandle>;
  onMouseEnter?: (event: MouseEvent<HTMLDivElement>) => void;
  onMouseLeave?: (event: MouseEvent<HTMLDivElement>) => void;
};

/**
 * Plays the icon's "animate" variant while the pointer is over it and returns to
 * "normal" when it leaves; with a handle, the parent drives it instead and the
 * pointer events are only passed on.
 */
export function useIconAnimation({ ref, onMouseEnter, onMouseLeave }: AnimatedIconProps) {
  const controls = useAnimation();
  const controlledByParent = ref !== undefined && ref !== null;
  useImperativeHandle(ref, () => ({
    startAnimation: () => void controls.start("animate"),
    stopAnimation: () => void controls.start("normal"),
  }));
  const handleMouseEnter = useCallback(
    (event: MouseEvent<HTMLDivElement>) => {
      if (controlledByParent) onMouseEnter?.(event);
      else void controls.start("animate");
    },
    [controls, controlledByParent, onMouseEnter],
  );
  const handleMouseLeave = useCallback(
    (event: MouseEvent<HTMLDivElement>) => {
      if (controlledByParent) onMouseLeave?.(event);
      else void controls.start("normal");
    },
    [controls, controlledByParent, onMouseLeave],
  );
  return { controls, handleMouseEnter, handleMouseLeave };
}

export const svgProps = (size: number) => ({
  xmlns: "http://www.w3.org/2000/svg",
  width: size,
  height: size,
  viewBox: "0 0 24 24",
  fill: "none",
  stroke: "currentColor",
  strokeWidth: 2,
  strokeLinecap: "round" as const,
  strokeLinejoin: "round" as const,
  "aria-hidden": true,
});
