import { motion, type Variants } from "framer-motion";
import { svgProps, useIconAnimation, type AnimatedIconProps } from "./useIconAnimation";

const head: Variants = { normal: { x: 0 }, animate: { x: [0, 3, 0], transition: { duration: 0.4 } } };
const shaft: Variants = {
  normal: { d: "M5 12h14" },
  animate: { d: ["M5 12h14", "M5 12h7", "M5 12h14"], transition: { duration: 0.4 } },
};

/** An arrow to the right; its head nudges while the shaft shortens and regrows. */
export function ArrowRightIcon({ size = 28, className, ...rest }: AnimatedIconProps) {
  const { controls, handleMouseEnter, handleMouseLeave } = useIconAnimation(rest);
  return (
    <div className={className} onMouseEnter={handleMouseEnter} onMouseLeave={handleMouseLeave}>
      <svg {...svgProps(size)}>
        <motion.path d="m12 5 7 7-7 7" variants={head} animate={controls} initial="normal" />
        <motion.path d="M5 12h14" variants={shaft} animate={controls} initial="normal" />
      </svg>
    </div>
  );
}
