import { motion } from "framer-motion";
import { svgProps, useIconAnimation, type AnimatedIconProps } from "./useIconAnimation";

/** Two circling arrows that turn 50° on a spring. */
export function RefreshCWIcon({ size = 28, className, ...rest }: AnimatedIconProps) {
  const { controls, handleMouseEnter, handleMouseLeave } = useIconAnimation(rest);
  return (
    <div className={className} onMouseEnter={handleMouseEnter} onMouseLeave={handleMouseLeave}>
      <motion.svg
        {...svgProps(size)}
        variants={{ normal: { rotate: 0 }, animate: { rotate: 50 } }}
        transition={{ type: "spring", stiffness: 250, damping: 25 }}
        animate={controls}
        initial="normal"
      >
        <path d="M3 12a9 9 0 0 1 9-9 9.75 9.75 0 0 1 6.74 2.74L21 8" />
        <path d="M21 3v5h-5" />
        <path d="M21 12a9 9 0 0 1-9 9 9.75 9.75 0 0 1-6.74-2.74L3 16" />
        <path d="M8 16H3v5" />
      </motion.svg>
    </div>
  );
}
