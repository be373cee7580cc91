import { motion, type Variants } from "framer-motion";
import { svgProps, useIconAnimation, type AnimatedIconProps } from "./useIconAnimation";

const head: Variants = { normal: { x: 0 }, animate: { x: [0, -3, 0], transition: { duration: 0.4 } } };
const shaft: Variants = {
  normal: { d: "M19 12H5" },
  animate: { d: ["M19 12H5", "M19 12H12", "M19 12H5"], transition: { duration: 0.4 } },
};

/** An arrow to the left; its head nudges while the shaft shortens and regrows. */
export function ArrowLeftIcon({ size = 28, className, ...rest }: AnimatedIconProps) {
  const { controls, handleMouseEnter, handleMouseLeave } = useIconAnimation(rest);
  return (
    <div className={className} onMouseEnter={handleMouseEnter} onMouseLeave={handleMouseLeave}>
      <svg {...svgProps(size)}>
        <motion.path d="m12 19-7-7 7-7" variants={head} animate={controls} initial="normal" />
        <motion.path d="M19 12H5" variants={shaft} animate={controls} initial="normal" />
      </svg>
    </div>
  );
}
