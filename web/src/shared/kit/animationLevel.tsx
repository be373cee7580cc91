import { createContext, useContext, type ReactNode } from "react";

/** How much motion buttons below get: 1 entrance and ripple, 0 ripple only, below 0 none. */
const AnimationLevelContext = createContext(1);

export function AnimationLevelProvider({ level, children }: { level: number; children?: ReactNode }) {
  return <AnimationLevelContext.Provider value={level}>{children}</AnimationLevelContext.Provider>;
}

export function useAnimationLevel(): number {
  return useContext(AnimationLevelContext);
}
