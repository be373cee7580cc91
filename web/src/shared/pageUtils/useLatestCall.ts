import { useCallback, useEffect, useRef } from "react";

/**
 * Tells whether a reply still matters: each call of `begin` starts a new request and gives a check
 * that holds only while no later request has begun and the component is still mounted.
 */
export function useLatestCall(): () => () => boolean {
  const generation = useRef(0);
  useEffect(() => {
    const generations = generation;
    return () => {
      generations.current++;
    };
  }, []);
  return useCallback(() => {
    const mine = ++generation.current;
    return () => mine === generation.current;
  }, []);
}
