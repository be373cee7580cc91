import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { preferencesStore } from "../layout/preferencesStore";
import { MODAL_EXIT_MS } from "../modals";
import { LocationProbe, renderWithModalStack } from "../modals/modalTestHarness";
import { sessionTokenStore } from "../service/sessionTokenStore";
import { currentUserStore } from "../session/currentUserStore";
import { registerRouteTables } from "../routes/routeRegistry";
import type { NavItem } from "../routes/routeTypes";
import { installFakeBridge, removeFakeBridge } from "../desktop/fakeBridge.testing";
import { DesktopTitleBar } from "./DesktopTitleBar";
import { glassClipPath } from "./glassClipPath";
import { buildMenuModel, menuAction } from "./menuModel";
import { WINDOW_EVENTS, type WindowHandle } from "./windowHandle";

function fakeHandle(maximized = false) {
  const bridge = installFakeBridge();
  const handle = {
    minimize: vi.fn(async () => null),
    toggleMaximize: vi.fn(async () => null),
    isMaximized: vi.fn(async () => maximized),
    startDragging: vi.fn(async () => null),
    close: vi.fn(async () => bridge.emit(WINDOW_EVENTS.closeRequested)),
    destroy: vi.fn(async () => null),
    listen: vi.fn(async (event: string, handler: () => void) => {
      const listen = (window as unknown as { __VORNHAL__: { event: { listen: (e: string, h: () => void) => Promise<() => void> } } }).__VORNHAL__
        .event.listen;
      return listen(event, handler);
    }),
  } satisfies WindowHandle;
  return { handle, bridge };
}

beforeEach(() => {
  preferencesStore.setState({ preferredNavigation: "Sidebar", autoHideTitleBar: true });
  sessionTokenStore.setState({ token: undefined });
  currentUserStore.setState({ user: undefined });
});

afterEach(() => {
  removeFakeBridge();
  vi.restoreAllMocks();
});

describe("menu model", () => {
  it.each([
    ["/enquiry", "/", "/enquiry/"],
    ["inventory", "stock", "inventory/stock"],
    ["/", "/", "/"],
    ["/settings/", "/users", "/settings/users"],
  ])("%s with %s gives %s", (parent, child, action) => {
    expect(menuAction(parent, child)).toBe(action);
  });

  it("turns groups into panels of items and keeps plain entries as labels", () => {
    const nav: NavItem[] = [
      { path: "/", title: "Home", children: [] },
      { path: "/enquiry", title: "Sales", children: [{ path: "/", title: "View" }] },
    ];
    expect(buildMenuModel(nav)).toEqual([
      { label: "Home", path: "/", hasChildren: false, items: [] },
      { label: "Sales", path: "/enquiry", hasChildren: true, items: [{ type: "item", label: "View", action: "/enquiry/", shortcut: "" }] },
    ]);
  });
});

describe("glass clip path", () => {
  it("has no clip without a width, and the bar alone while the panel is closed", () => {
    expect(glassClipPath(0, 10, 220, 100)).toBeUndefined();
    expect(glassClipPath(800, 10, 220, 0.5)).toBe('path("M 0 0 H 800.0 V 32.0 H 0 Z")');
  });

  it("draws the panel below the bar with concave outer and convex inner corners", () => {
    expect(glassClipPath(800, 100, 240, 200)).toBe(
      'path("M 0 0 H 800.0 V 32.0 H 356.0 A 16.0 16.0 0 0 0 340.0 48.0 V 218.0 A 14.0 14.0 0 0 1 326.0 232.0 H 114.0 ' +
        'A 14.0 14.0 0 0 1 100.0 218.0 V 48.0 A 16.0 16.0 0 0 0 84.0 32.0 H 0 Z")',
    );
  });

  it("shrinks the outer radius to the room left at the edges", () => {
    // Panel flush with the left edge: o = min(16, H/2, X=0, …) = 0.
    expect(glassClipPath(800, 0, 220, 20)).toContain("H 220.0 A 0.0 0.0 0 0 0 220.0 32.0 V 42.0 A 10.0 10.0");
  });
});

describe("DesktopTitleBar", () => {
  it("renders nothing and calls nothing in a browser", () => {
    const { container } = render(
      <MemoryRouter>
        <DesktopTitleBar handle={null} />
      </MemoryRouter>,
    );
    expect(container).toBeEmptyDOMElement();
    expect(document.querySelector("[data-titlebar-host]")).toBeNull();
  });

  it("shows only the drag region and the buttons with the sidebar preferred or before sign-in", async () => {
    const { handle } = fakeHandle();
    preferencesStore.setState({ preferredNavigation: "Top" });
    render(
      <MemoryRouter>
        <DesktopTitleBar handle={handle} />
      </MemoryRouter>,
    );
    await screen.findByRole("button", { name: "Close" });
    const host = document.querySelector("[data-titlebar-host]")!;
    expect(host.getAttribute("data-react-aria-top-layer")).toBe("true");
    expect(screen.queryByRole("navigation", { name: "Menu" })).toBeNull();
    expect(screen.getAllByRole("button").map((b) => b.getAttribute("aria-label"))).toEqual(["Minimize", "Maximize", "Close"]);
  });

  it("drags from the bar, toggles maximise on a double click, and drives the window buttons", async () => {
    const { handle } = fakeHandle();
    render(
      <MemoryRouter>
        <DesktopTitleBar handle={handle} />
      </MemoryRouter>,
    );
    const minimize = await screen.findByRole("button", { name: "Minimize" });
    const spacer = document.querySelector("[data-titlebar] .flex-1")!;
    fireEvent.mouseDown(spacer, { button: 0, detail: 1 });
    expect(handle.startDragging).toHaveBeenCalledTimes(1);
    fireEvent.mouseDown(spacer, { button: 0, detail: 2 });
    expect(handle.toggleMaximize).toHaveBeenCalledTimes(1);
    fireEvent.mouseDown(minimize, { button: 0, detail: 1 });
    expect(handle.startDragging).toHaveBeenCalledTimes(1);
    fireEvent.click(minimize);
    expect(handle.minimize).toHaveBeenCalledTimes(1);
  });

  it("keeps itself usable while a dialog marks the page inert", async () => {
    const { handle } = fakeHandle();
    render(
      <MemoryRouter>
        <DesktopTitleBar handle={handle} />
      </MemoryRouter>,
    );
    await screen.findByRole("button", { name: "Close" });
    const host = document.querySelector("[data-titlebar-host]")!;
    host.setAttribute("inert", "");
    host.setAttribute("aria-hidden", "true");
    await waitFor(() => expect(host.hasAttribute("inert") || host.hasAttribute("aria-hidden")).toBe(false));
  });

  it("hides when maximised after sign-in and slides back near the top edge", async () => {
    const { handle } = fakeHandle(true);
    sessionTokenStore.setState({ token: "t" });
    render(
      <MemoryRouter>
        <DesktopTitleBar handle={handle} />
      </MemoryRouter>,
    );
    await waitFor(() => expect(screen.getByLabelText("Maximize").querySelector("[data-icon=restore]")).not.toBeNull());
    const bar = document.querySelector("[data-titlebar]")!;
    // The maximised state arrives from the window asynchronously; its pointer listener follows once effects have run.
    await waitFor(() => {
      act(() => void fireEvent.mouseMove(window, { clientY: 300 }));
      expect(bar.getAttribute("data-hidden")).toBe("true");
    });
    act(() => void fireEvent.mouseMove(window, { clientY: 5 }));
    expect(bar.getAttribute("data-hidden")).toBe("false");
    act(() => void fireEvent.mouseMove(window, { clientY: 30 }));
    expect(bar.getAttribute("data-hidden")).toBe("false");
  });

  it("opens the group's panel and navigates to its entries from the root", async () => {
    const { handle } = fakeHandle();
    preferencesStore.setState({ preferredNavigation: "Top" });
    sessionTokenStore.setState({ token: "t" });
    currentUserStore.setState({ user: { username: "admin", permissions: { admin: { isAdmin: true } } } as never });
    const page = () => null;
    registerRouteTables({
      navTable: [
        { path: "/enquiry", title: "Sales", showInNav: true, children: [{ path: "/", title: "View", component: page, showInNav: true }] },
        { path: "inventory", title: "Inventory", showInNav: true, children: [{ path: "stock", title: "Stock", component: page, showInNav: true }] },
      ],
      routeList: [],
    });
    render(
      <MemoryRouter initialEntries={["/settings"]}>
        <DesktopTitleBar handle={handle} />
        <LocationProbe />
      </MemoryRouter>,
    );
    const menu = await screen.findByRole("navigation", { name: "Menu" });
    const label = (name: string) => Array.from(menu.querySelectorAll("button")).find((b) => b.textContent === name)!;
    fireEvent.mouseEnter(label("Inventory"));
    fireEvent.click(await screen.findByRole("menuitem", { name: /^Stock/ }));
    expect(screen.getByTestId("location").textContent).toBe("/inventory/stock");
    fireEvent.mouseEnter(label("Sales"));
    fireEvent.click(await screen.findByRole("menuitem", { name: /^View/ }));
    expect(screen.getByTestId("location").textContent).toBe("/enquiry/");
    registerRouteTables({ navTable: [], routeList: [] });
  });
  it("lists the navigation the signed-in shell registers after the bar is drawn", async () => {
    const { handle } = fakeHandle();
    preferencesStore.setState({ preferredNavigation: "Top" });
    sessionTokenStore.setState({ token: "t" });
    currentUserStore.setState({ user: { username: "admin", permissions: { admin: { isAdmin: true } } } as never });
    registerRouteTables({ navTable: [], routeList: [] });
    render(
      <MemoryRouter initialEntries={["/settings"]}>
        <DesktopTitleBar handle={handle} />
      </MemoryRouter>,
    );
    const menu = await screen.findByRole("navigation", { name: "Menu" });
    expect(menu.querySelectorAll("button")).toHaveLength(0);
    const page = () => null;
    act(() =>
      registerRouteTables({
        navTable: [
          { path: "inventory", title: "Inventory", showInNav: true, children: [{ path: "stock", title: "Stock", component: page, showInNav: true }] },
        ],
        routeList: [],
      }),
    );
    expect(Array.from(menu.querySelectorAll("button")).map((button) => button.textContent)).toEqual(["Inventory"]);
    registerRouteTables({ navTable: [], routeList: [] });
  });
});

describe("quit confirmation", () => {
  it("asks once for two quick close requests; Continue working keeps the window, Close app closes it", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    onTestFinished(() => {
      vi.useRealTimers();
    });
    const { handle, bridge } = fakeHandle();
    renderWithModalStack("/", <DesktopTitleBar handle={handle} />);
    const close = await screen.findByRole("button", { name: "Close" });
    await waitFor(() => expect(bridge.listening(WINDOW_EVENTS.closeRequested)).toBe(true));
    fireEvent.click(close);
    fireEvent.click(close);
    expect(await screen.findAllByText("Quit Vornhal?")).toHaveLength(1);
    expect(screen.getByText(/Anything you haven't saved in an open form won't be kept/)).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Continue working" }));
    await waitFor(() => expect(screen.queryByText("Quit Vornhal?")).toBeNull(), { timeout: 3000 });
    expect(handle.destroy).not.toHaveBeenCalled();

    // The answer arrives once the dialog has left (the stack's exit animation).
    await act(() => vi.advanceTimersByTimeAsync(MODAL_EXIT_MS));
    fireEvent.click(close);
    fireEvent.click(await screen.findByRole("button", { name: "Close app" }));
    await waitFor(() => expect(handle.destroy).toHaveBeenCalledTimes(1));
  });

  it("closes at once without a mounted modal stack", async () => {
    const { handle, bridge } = fakeHandle();
    render(
      <MemoryRouter>
        <DesktopTitleBar handle={handle} />
      </MemoryRouter>,
    );
    await waitFor(() => expect(bridge.listening(WINDOW_EVENTS.closeRequested)).toBe(true));
    act(() => bridge.emit(WINDOW_EVENTS.closeRequested));
    await waitFor(() => expect(handle.destroy).toHaveBeenCalledTimes(1));
    expect(screen.queryByText("Quit Vornhal?")).toBeNull();
  });
});
