import { motion } from "framer-motion";
import { svgProps, useIconAnimation, type AnimatedIconProps } from "./useIconAnimation";

/** A clipboard whose check mark draws in and fades in (hidden at rest). */
export function ClipboardCheckIcon({ size = 28, className, ...rest }: AnimatedIconProps) {
  const { controls, handleMouseEnter, handleMouseLeave } = useIconAnimation(rest);
  return (
    <div className={className} onMouseEnter={handleMouseEnter} onMouseLeave={handleMouseLeave}>
      <svg {...svgProps(size)}>
        <rect width="8" height="4" x="8" y="2" rx="1" ry="1" />
        <path d="M16 4h2a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2h2" />
        <motion.path
          d="m9 14 2 2 4-4"
          variants={{
            normal: { pathLength: 0, opacity: 0 },
            animate: { pathLength: 1, opacity: 1, transition: { duration: 0.3 } },
          }}
          animate={controls}
          initial="normal"
        />
      </svg>
    </div>
  );
}
