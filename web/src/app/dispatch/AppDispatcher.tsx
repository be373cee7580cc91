import { lazy, Suspense, useLayoutEffect, useState, type ReactNode } from "react";
import { useNavigate } from "react-router-dom";
import { LoaderOverlay } from "@/core/loader";
import { preferencesStore } from "@/core/layout";
import { route as installWebRoute } from "@/pages/add-as-extension/route";
import { route as clipRoute } from "@/pages/clip/route";
import { route as supplierPortalRoute } from "@/pages/supplier/route";
import { StaffApplication } from "../staff/StaffApplication";
import { chooseEntry, quotationFillTarget } from "./chooseEntry";
import { OnDemandFallback } from "./OnDemandFallback";

const RestorePage = lazy(() => import("@/features/restore/RestorePage"));
const InstallWeb = installWebRoute.component;
const Clip = clipRoute.component;
const SupplierPortal = supplierPortalRoute.component;

function OnDemand({ children }: { children: ReactNode }) {
  return <Suspense fallback={<OnDemandFallback />}>{children}</Suspense>;
}

/** Sends "/quotation-fill" on to the supplier portal, replacing the history entry. */
function QuotationFillRedirect() {
  const navigate = useNavigate();
  const [target] = useState(() => quotationFillTarget(window.location.search));
  const [redirected, setRedirected] = useState(false);
  useLayoutEffect(() => {
    navigate(target, { replace: true });
    setRedirected(true);
  }, [navigate, target]);
  return redirected ? <SupplierPortal /> : null;
}

/**
 * Chooses, once from the address at mount, which client this page is: the
 * restore page, the clipper pages, the supplier portal or the staff application.
 */
export function AppDispatcher() {
  const [entry] = useState(() => chooseEntry(window.location.pathname));
  const lowDeviceMode = preferencesStore((state) => state.lowDeviceMode);
  switch (entry) {
    case "restore":
      return (
        <OnDemand>
          <RestorePage />
        </OnDemand>
      );
    case "add-as-extension":
      return (
        <OnDemand>
          <InstallWeb />
        </OnDemand>
      );
    case "clip":
      return (
        <OnDemand>
          <Clip />
        </OnDemand>
      );
    case "quotation-fill":
      return (
        <OnDemand>
          <QuotationFillRedirect />
        </OnDemand>
      );
    case "supplier":
      return (
        <OnDemand>
          <SupplierPortal />
        </OnDemand>
      );
    default:
      return (
        <>
          <StaffApplication />
          <LoaderOverlay lowDeviceMode={lowDeviceMode} />
        </>
      );
  }
}
