import { useEffect, useState } from "react";
import { loadGreyLogo } from "./loadGreyLogo";

export type GreyLogoState = { loading: true } | { loading: false; logo: string | undefined };

/** Loads the grey logo once per dialog; `loading` ends whether or not there is a logo. */
export function useGreyLogo(): GreyLogoState {
  const [state, setState] = useState<GreyLogoState>({ loading: true });
  useEffect(() => {
    let live = true;
    void loadGreyLogo().then((logo) => {
      if (live) setState({ loading: false, logo });
    });
    return () => {
      live = false;
    };
  }, []);
  return state;
}
