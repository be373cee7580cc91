import { motion, useAnimation } from "framer-motion";
import { forwardRef, useCallback, useImperativeHandle, useRef } from "react";

export type ChartColumnIncreasingIconHandle = { startAnimation: () => void; stopAnimation: () => void };

type ChartColumnIncreasingIconProps = {
  size?: number;
  className?: string;
  onMouseEnter?: () => void;
  onMouseLeave?: () => void;
};

const bars = ["M8 17V13", "M13 17V9", "M18 17V5"];

/** A column-chart glyph whose three bars redraw one after another on hover or on request. */
export const ChartColumnIncreasingIcon = forwardRef<ChartColumnIncreasingIconHandle, ChartColumnIncreasingIconProps>(
  function ChartColumnIncreasingIcon({ size = 28, className, onMouseEnter, onMouseLeave }, ref) {
    const controls = useAnimation();
    const controlled = useRef(false);

    const start = useCallback(() => {
      void controls.start((i: number) => ({
        pathLength: [0, 1],
        opacity: [0, 1],
        transition: { delay: i * 0.1, duration: 0.3 },
      }));
    }, [controls]);
    const stop = useCallback(() => {
      controls.stop();
      controls.set({ pathLength: 1, opacity: 1 });
    }, [controls]);

    useImperativeHandle(ref, () => {
      controlled.current = true;
      return { startAnimation: start, stopAnimation: stop };
    }, [start, stop]);

    return (
      <span
        className={className}
        onMouseEnter={() => (controlled.current ? onMouseEnter?.() : start())}
        onMouseLeave={() => (controlled.current ? onMouseLeave?.() : stop())}
      >
        <svg
          width={size}
          height={size}
          viewBox="0 0 24 24"
          fill="none"
          stroke="currentColor"
          strokeWidth={2}
          strokeLinecap="round"
          strokeLinejoin="round"
          aria-hidden
        >
          <path d="M3 3v16a2 2 0 0 0 2 2h16" />
          {bars.map((d, i) => (
            <motion.path key={d} d={d} custom={i} initial={{ pathLength: 1, opacity: 1 }} animate={controls} />
          ))}
        </svg>
      </span>
    );
  },
);
