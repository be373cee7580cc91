import { useCallback, useEffect, useRef, useState } from "react";

export const RESEND_WAIT_SECONDS = 60;

/** Seconds left before a new code may be asked for; ticks once a second. */
export function useResendCountdown() {
  const [secondsLeft, setSecondsLeft] = useState(0);
  const timer = useRef<ReturnType<typeof setInterval> | null>(null);

  const stopTicking = useCallback(() => {
    if (timer.current !== null) clearInterval(timer.current);
    timer.current = null;
  }, []);

  const restart = useCallback(() => {
    stopTicking();
    setSecondsLeft(RESEND_WAIT_SECONDS);
    timer.current = setInterval(() => {
      setSecondsLeft((left) => Math.max(0, left - 1));
    }, 1_000);
  }, [stopTicking]);

  useEffect(() => {
    if (secondsLeft === 0) stopTicking();
  }, [secondsLeft, stopTicking]);
  useEffect(() => stopTicking, [stopTicking]);

  return { secondsLeft, restart };
}
