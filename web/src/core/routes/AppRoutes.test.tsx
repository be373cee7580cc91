const desktop = vi.hoisted(() => ({ value: false }));
vi.mock("../desktop/isDesktopShell", () => ({
  get isDesktopShell() {
    return desktop.value;
  },
  detectDesktopShell: () => desktop.value,
}));

import { act, render, screen, waitFor } from "@testing-library/react";
import { lazy, useState, type ComponentType } from "react";
import { MemoryRouter } from "react-router-dom";
import { globalLoader, loaderStore } from "../loader";
import { setCurrentUser, type CurrentUser } from "../session/currentUserStore";
import { AppRoutes } from "./AppRoutes";
import type { RouteEntry } from "./routeTypes";
import { usePageReady } from "./usePageReady";

/** A lazily loaded page whose module arrives when the test says so. */
function deferredPage(Page: ComponentType) {
  let arrive!: () => void;
  const loaded = new Promise<{ default: ComponentType }>((resolve) => {
    arrive = () => resolve({ default: Page });
  });
  return { component: lazy(() => loaded), arrive: () => act(async () => arrive()) };
}

function renderAt(path: string, routes: RouteEntry[]) {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <AppRoutes routes={routes} />
    </MemoryRouter>,
  );
}

const loaderShown = () => loaderStore.getState().isVisible;

afterEach(() => {
  desktop.value = false;
  globalLoader.hide();
  setCurrentUser(undefined);
});

describe("AppRoutes", () => {
  it("renders a page that the navigation never lists when its address is opened", async () => {
    const page = deferredPage(() => <h1>Follow Up</h1>);
    renderAt("/enquiry/follow-up", [
      { path: "/enquiry", title: "Sales", showInNav: true, children: [{ path: "follow-up", showInNav: false, component: page.component }] },
    ]);
    await page.arrive();
    expect(await screen.findByRole("heading", { name: "Follow Up" })).toBeInTheDocument();
  });

  it("leaves the loader up for a page that owns it until the page says it is ready", async () => {
    let ready!: (value: boolean) => void;
    function CartPage() {
      const [isReady, setReady] = useState(false);
      ready = setReady;
      usePageReady(isReady);
      return <h1>RFQ Cart</h1>;
    }
    const page = deferredPage(CartPage);
    renderAt("/procurement/cart", [{ path: "/procurement/cart", component: page.component, hideLoader: false }]);
    await waitFor(() => expect(loaderShown()).toBe(true));
    expect(loaderStore.getState().title).toBe("Loading");
    await page.arrive();
    await screen.findByRole("heading", { name: "RFQ Cart" });
    expect(loaderShown()).toBe(true);
    act(() => ready(true));
    await waitFor(() => expect(loaderShown()).toBe(false));
  });

  it.each([
    [false, true],
    [true, false],
  ])("while an ordinary page loads (desktop shell %s) the loader shows: %s", async (inDesktop, shows) => {
    desktop.value = inDesktop;
    const page = deferredPage(() => <h1>Stock</h1>);
    renderAt("/inventory/stock", [{ path: "inventory", children: [{ path: "stock", component: page.component }] }]);
    await act(async () => {});
    expect(loaderShown()).toBe(shows);
    await page.arrive();
    await screen.findByRole("heading", { name: "Stock" });
    await waitFor(() => expect(loaderShown()).toBe(false));
  });

  it.each([
    ["owns the loader", false, true],
    ["hides the loader itself", undefined, false],
  ])("a page the user may not open that %s is refused in the page: %s", async (_case, hideLoader, refused) => {
    setCurrentUser({ username: "sales", permissions: { delivery: {} } } as unknown as CurrentUser);
    globalLoader.show("Loading", "Please wait...");
    renderAt("/inventory/delivery-recipt", [
      {
        path: "/inventory/delivery-recipt",
        title: "Delivery Receipt",
        component: () => <h1>Desk</h1>,
        hideLoader,
        permissionCheck: (tree) => tree.delivery?.seeDeliveryHistory === true,
      },
    ]);
    if (refused) {
      expect(await screen.findByText("You do not have permission to open this page.")).toBeInTheDocument();
      expect(screen.getByRole("button", { name: "Go back" })).toBeInTheDocument();
      await waitFor(() => expect(loaderShown()).toBe(false));
    } else {
      expect(await screen.findByRole("heading", { name: "Desk" })).toBeInTheDocument();
    }
  });
});
