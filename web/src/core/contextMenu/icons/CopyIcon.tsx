import { motion } from "framer-motion";
import { svgProps, useIconAnimation, type AnimatedIconProps } from "./useIconAnimation";

const spring = { type: "spring" as const, stiffness: 160, damping: 17, mass: 1 };

/** Two overlapping rounded squares; the front one shifts up and left, the back outline follows. */
export function CopyIcon({ size = 28, className, ...rest }: AnimatedIconProps) {
  const { controls, handleMouseEnter, handleMouseLeave } = useIconAnimation(rest);
  return (
    <div className={className} onMouseEnter={handleMouseEnter} onMouseLeave={handleMouseLeave}>
      <svg {...svgProps(size)}>
        <motion.rect
          width="14"
          height="14"
          x="8"
          y="8"
          rx="2"
          ry="2"
          variants={{ normal: { translateX: 0, translateY: 0 }, animate: { translateX: -3, translateY: -3 } }}
          transition={spring}
          animate={controls}
          initial="normal"
        />
        <motion.path
          d="M4 16c-1.1 0-2-.9-2-2V4c0-1.1.9-2 2-2h10c1.1 0 2 .9 2 2"
          variants={{ normal: { x: 0, y: 0 }, animate: { x: 3, y: 3 } }}
          transition={spring}
          animate={controls}
          initial="normal"
        />
      </svg>
    </div>
  );
}
