import { useEffect, useRef, useState } from "react";
import { readCodeDetails, type CodeDetails } from "./productCodeDetails";

/**
 * The details of the line's code, read whenever the code changes. `onUserPick` runs with them
 * only for a code the user picked (a loaded code keeps the line's stored values).
 */
export function useCodeDetails(codeId: string) {
  const [details, setDetails] = useState<CodeDetails | undefined>(undefined);
  const pickedByUser = useRef<((details: CodeDetails) => void) | null>(null);
  useEffect(() => {
    let active = true;
    setDetails(undefined);
    if (!codeId) return;
    const onPick = pickedByUser.current;
    pickedByUser.current = null;
    void readCodeDetails(codeId).then((read) => {
      if (!active || !read) return;
      setDetails(read);
      onPick?.(read);
    });
    return () => {
      active = false;
    };
  }, [codeId]);
  /** Marks the next code change as the user's, with what to do once its details are read. */
  const expectUserPick = (onPick: (details: CodeDetails) => void) => void (pickedByUser.current = onPick);
  return { details, expectUserPick, forget: () => setDetails(undefined) };
}
