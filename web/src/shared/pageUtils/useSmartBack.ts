import { useCallback } from "react";
import { useLocation, useNavigate } from "react-router-dom";

/**
 * A back action: one step back when the page was reached inside the
 * application, else to `fallbackRoute` (a page opened directly by its address).
 */
export function useSmartBack(fallbackRoute: string) {
  const navigate = useNavigate();
  const location = useLocation();
  return useCallback(() => {
    if (location.key !== "default") navigate(-1);
    else navigate(fallbackRoute);
  }, [location.key, navigate, fallbackRoute]);
}
