import { Button as LibraryButton, type ButtonProps as LibraryButtonProps } from "@heroui/react";
import { motion } from "framer-motion";
import { useEffect, useRef, useState, type PointerEvent } from "react";
import { preferencesStore } from "@/core/layout";
import { isDesktopShell } from "@/core/desktop/isDesktopShell";
import { mergeClassNames } from "@/core/theme";
import { useAnimationLevel } from "./animationLevel";
import { revealWhenSeen } from "./buttonEntrance";
import { useRipple } from "./useRipple";

export type ButtonProps = LibraryButtonProps & {
  isLoading?: boolean;
  /** Class of the wrapper, which shows a not-allowed cursor while the button cannot be pressed. */
  WrapperClassName?: string;
  /** Defaults to the surrounding level (1 at the top, 0 inside tables). */
  animationLevel?: number;
};

const prefersReducedMotion = () =>
  typeof window !== "undefined" && typeof window.matchMedia === "function" && window.matchMedia("(prefers-reduced-motion: reduce)").matches;

/** The shared button: the library button with a press ripple and an entrance in the desktop application. */
export function Button({
  variant = "primary",
  isLoading = false,
  isDisabled,
  className,
  WrapperClassName,
  animationLevel,
  children,
  ...rest
}: ButtonProps) {
  const inherited = useAnimationLevel();
  const level = animationLevel ?? inherited;
  const lowDeviceMode = preferencesStore((state) => state.lowDeviceMode);
  const effects = isDesktopShell && !lowDeviceMode;
  const blocked = Boolean(isDisabled || isLoading);
  const withRipple = effects && level >= 0 && !blocked;
  const withEntrance = effects && level >= 1 && !prefersReducedMotion();

  const wrapper = useRef<HTMLSpanElement>(null);
  const [entered, setEntered] = useState(!withEntrance);
  useEffect(() => {
    if (entered || !wrapper.current) return;
    return revealWhenSeen(wrapper.current, () => setEntered(true));
  }, [entered]);

  const { ripples, onPointerDown, cancelTouch } = useRipple(withRipple);

  return (
    <span
      ref={wrapper}
      className={mergeClassNames("inline-flex", blocked && "cursor-not-allowed", WrapperClassName)}
      style={
        withEntrance
          ? {
              transformOrigin: "bottom center",
              transition: "transform 0.55s cubic-bezier(0.22, 1, 0.36, 1), opacity 0.55s cubic-bezier(0.22, 1, 0.36, 1)",
              opacity: entered ? 1 : 0,
              transform: entered ? "none" : "translateY(28px) scale(0.88)",
            }
          : undefined
      }
      onPointerDown={(event: PointerEvent<HTMLSpanElement>) => {
        const button = (event.target as Element).closest("button");
        if (button) onPointerDown({ ...event, currentTarget: button } as PointerEvent<HTMLElement>);
      }}
      onPointerUp={cancelTouch}
      onPointerCancel={cancelTouch}
      onContextMenu={cancelTouch}
    >
      <LibraryButton
        variant={variant}
        isDisabled={blocked}
        isPending={isLoading}
        className={mergeClassNames(level >= 0 ? "salty-ripple" : "transition-none", className)}
        {...rest}
      >
        {(renderProps) => (
          <>
            {level >= 0 ? <span className="salty-ripple-surface" aria-hidden /> : null}
            {ripples.map((ripple) => (
              <motion.span
                key={ripple.key}
                aria-hidden
                className="pointer-events-none absolute rounded-full bg-current"
                initial={{ scale: 1, opacity: 0.2 }}
                animate={{ scale: ripple.scale, opacity: 0 }}
                transition={{ duration: 0.5, ease: "easeOut" }}
                style={{ left: ripple.x - ripple.size / 2, top: ripple.y - ripple.size / 2, width: ripple.size, height: ripple.size }}
              />
            ))}
            {typeof children === "function" ? children(renderProps) : children}
          </>
        )}
      </LibraryButton>
    </span>
  );
}
Button.displayName = "Button";
