import { motion, useAnimation } from "framer-motion";
import type { LucideIcon } from "lucide-react";
import { useEffect, useRef } from "react";

export type AnimatedIconTrigger = "hover" | "tap" | "inView" | "manual";

type AnimatedIconProps = {
  icon: LucideIcon;
  size?: number;
  className?: string;
  trigger?: AnimatedIconTrigger;
  /** With `trigger` "manual": plays while true. */
  active?: boolean;
  loop?: boolean;
  /** Pause between loops, in seconds. */
  loopDelay?: number;
};

/** An icon that nudges up and to the right on hover, on tap, when seen, or when told to. */
export function AnimatedIcon({
  icon: Icon,
  size = 16,
  className,
  trigger = "hover",
  active = false,
  loop = false,
  loopDelay = 1,
}: AnimatedIconProps) {
  const controls = useAnimation();
  const box = useRef<HTMLSpanElement>(null);

  const play = () =>
    void controls.start(
      loop
        ? { x: [0, 2, 0], y: [0, -2, 0], transition: { duration: 0.6, repeat: Infinity, repeatDelay: loopDelay } }
        : { x: 2, y: -2, transition: { duration: 0.3 } },
    );
  const rest = () => void controls.start({ x: 0, y: 0, transition: { duration: 0.3 } });

  useEffect(() => {
    if (trigger !== "manual") return;
    if (active) play();
    else rest();
    // play and rest only read props that are already dependencies.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [trigger, active, loop, loopDelay]);

  useEffect(() => {
    if (trigger !== "inView" || !box.current || typeof IntersectionObserver === "undefined") return;
    const observer = new IntersectionObserver(([entry]) => (entry?.isIntersecting ? play() : rest()));
    observer.observe(box.current);
    return () => observer.disconnect();
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [trigger]);

  return (
    <motion.span
      ref={box}
      className={className}
      style={{ display: "inline-flex" }}
      animate={controls}
      onHoverStart={trigger === "hover" ? play : undefined}
      onHoverEnd={trigger === "hover" ? rest : undefined}
      onTapStart={trigger === "tap" ? play : undefined}
      onTap={trigger === "tap" ? rest : undefined}
    >
      <Icon size={size} aria-hidden />
    </motion.span>
  );
}
