import { motion } from "framer-motion";
import { svgProps, useIconAnimation, type AnimatedIconProps } from "./useIconAnimation";

/** Axes with a rising line that draws in after a short pause. */
export function ChartLineIcon({ size = 18, className, ...rest }: AnimatedIconProps) {
  const { controls, handleMouseEnter, handleMouseLeave } = useIconAnimation(rest);
  return (
    <div className={className} onMouseEnter={handleMouseEnter} onMouseLeave={handleMouseLeave}>
      <svg {...svgProps(size)}>
        <path d="M3 3v16a2 2 0 0 0 2 2h16" />
        <motion.path
          d="m19 9-5 5-4-4-3 3"
          variants={{
            normal: { pathLength: 1, opacity: 1 },
            animate: { pathLength: [0, 1], opacity: [0, 1], transition: { delay: 0.15, duration: 0.3 } },
          }}
          animate={controls}
          initial="normal"
        />
      </svg>
    </div>
  );
}
