import { useEffect } from "react";
import { globalLoader } from "../loader/globalLoader";

/**
 * For pages whose route leaves the global loader up while they load
 * (`hideLoader` false): hides it once the page's first data has arrived.
 */
export function usePageReady(ready = true): void {
  useEffect(() => {
    if (ready) globalLoader.hide();
  }, [ready]);
}
