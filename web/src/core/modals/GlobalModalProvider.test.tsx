import { act, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { lazy, useState } from "react";
import { useLocation, useNavigate, useParams } from "react-router-dom";
import { MODAL_EXIT_MS } from "./GlobalModalProvider";
import { closeAllModals, showModalImperative } from "./imperativeModals";
import { renderWithModalStack } from "./modalTestHarness";
import { clearPageModalRegistry, registerPageModals } from "./pageModalRegistry";
import type { ModalResolve } from "./modalTypes";

function Labelled({ label, resolve }: { label: string; resolve?: ModalResolve }) {
  return (
    <div>
      <p>{label}</p>
      {resolve ? <button onClick={() => resolve(`${label} chosen`)}>choose {label}</button> : null}
    </div>
  );
}

function NavigatingContent({ to }: { to: string | number }) {
  const navigate = useNavigate();
  return <button onClick={() => (typeof to === "number" ? navigate(to) : navigate(to))}>go</button>;
}

function EnquiryDetails() {
  const { id } = useParams();
  return <p>enquiry {id}</p>;
}

function SettingsTab() {
  const { search, hash } = useLocation();
  return (
    <p>
      settings {new URLSearchParams(search).get("tab")} {hash}
    </p>
  );
}

afterEach(() => {
  act(() => closeAllModals());
  clearPageModalRegistry();
  vi.useRealTimers();
});

describe("GlobalModalProvider", () => {
  it("settles a modal's promise with the value it resolves", async () => {
    renderWithModalStack("/dashboard");
    let result: Promise<unknown> | undefined;
    act(() => {
      result = showModalImperative((resolve) => <Labelled label="Confirm" resolve={resolve} />);
    });
    await userEvent.click(await screen.findByRole("button", { name: "choose Confirm" }));
    await expect(result).resolves.toBe("Confirm chosen");
    await waitFor(() => expect(screen.queryByText("Confirm")).not.toBeInTheDocument());
  });

  it("closes only the top modal on Escape and leaves the lower one pending", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    renderWithModalStack("/dashboard");
    const settled = { lower: false, upper: "unset" as unknown };
    act(() => {
      // Opened in the same tick, so the focus may well stay in the lower one.
      void showModalImperative(() => <Labelled label="Lower" />).then(() => (settled.lower = true));
      void showModalImperative(() => <Labelled label="Upper" />).then((value) => (settled.upper = value));
    });
    await screen.findByText("Upper");

    await userEvent.keyboard("{Escape}");
    await act(() => vi.advanceTimersByTimeAsync(MODAL_EXIT_MS));
    await waitFor(() => expect(screen.queryByText("Upper")).not.toBeInTheDocument());
    await waitFor(() => expect(settled.upper).toBeUndefined());
    expect(screen.getByText("Lower")).toBeInTheDocument();
    // Another exit's length later, anything the close set off has run.
    await act(() => vi.advanceTimersByTimeAsync(MODAL_EXIT_MS));
    expect(settled.lower).toBe(false);
  });

  it("keeps a modal open on Escape when closeOnEsc is false", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    renderWithModalStack("/dashboard");
    act(() => {
      void showModalImperative(() => <Labelled label="Sticky" />, { closeOnEsc: false });
    });
    await screen.findByText("Sticky");
    await userEvent.keyboard("{Escape}");
    // Past the exit animation a close would have started.
    await act(() => vi.advanceTimersByTimeAsync(MODAL_EXIT_MS + 100));
    expect(screen.getByText("Sticky")).toBeInTheDocument();
  });

  it("leaves Escape in an open drop-down to the drop-down, and asks before closing a form with entered data", async () => {
    // A drop-down that closes itself on Escape without telling anyone, as many do.
    function Form() {
      const [open, setOpen] = useState(false);
      return (
        <div>
          <button
            type="button"
            aria-haspopup="listbox"
            aria-expanded={open}
            onClick={() => setOpen(true)}
            onKeyDown={(event) => event.key === "Escape" && setOpen(false)}
          >
            Product
          </button>
          {open ? <ul role="listbox" aria-label="Products" /> : null}
          <input aria-label="Invoice Number" />
        </div>
      );
    }
    renderWithModalStack("/dashboard");
    let result: Promise<unknown> | undefined;
    act(() => {
      result = showModalImperative(() => <Form />);
    });
    await userEvent.click(await screen.findByRole("button", { name: "Product" }));
    await userEvent.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("listbox")).toBeNull());
    expect(screen.getByRole("button", { name: "Product" })).toBeInTheDocument();

    await userEvent.type(screen.getByLabelText("Invoice Number"), "INV-7");
    await userEvent.keyboard("{Escape}");
    await userEvent.click(await screen.findByRole("button", { name: "Keep editing" }));
    await waitFor(() => expect(screen.queryByText("Discard changes?")).toBeNull());
    expect(screen.getByLabelText("Invoice Number")).toHaveValue("INV-7");

    await userEvent.keyboard("{Escape}");
    await userEvent.click(await screen.findByRole("button", { name: "Discard" }));
    await expect(result).resolves.toBeUndefined();
    await waitFor(() => expect(screen.queryByLabelText("Invoice Number")).toBeNull());
  });

  it("closes the top modal on browser Back and keeps the address", async () => {
    renderWithModalStack("/start");
    act(() => window.history.pushState({ idx: 1, key: "k", usr: null }, "", "/procurement/cart"));
    window.dispatchEvent(new PopStateEvent("popstate", { state: window.history.state }));
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent("/procurement/cart"));

    let result: Promise<unknown> | undefined;
    act(() => {
      result = showModalImperative(() => <Labelled label="Edit line" />);
    });
    await screen.findByText("Edit line");

    act(() => window.history.back());
    await expect(result).resolves.toBeUndefined();
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(window.location.pathname).toBe("/procurement/cart");
    expect(screen.getByTestId("location")).toHaveTextContent("/procurement/cart");
  });

  it("opens a registered page as a page modal with its parameters, and leaves for a noModal address", async () => {
    registerPageModals([
      {
        path: "enquiry",
        children: [
          { path: "view/:id", component: EnquiryDetails },
          { path: "orders/:id", component: () => <p>order</p>, noModal: true },
        ],
      },
    ]);
    renderWithModalStack("/enquiry");
    let outer: Promise<unknown> | undefined;
    act(() => {
      outer = showModalImperative(() => <NavigatingContent to="/enquiry/view/123" />);
    });
    await userEvent.click(await screen.findByRole("button", { name: "go" }));
    expect(await screen.findByText("enquiry 123")).toBeInTheDocument();
    expect(screen.getByTestId("location")).toHaveTextContent("/enquiry");

    act(() => {
      void showModalImperative(() => <NavigatingContent to="/enquiry/orders/123" />);
    });
    const buttons = await screen.findAllByRole("button", { name: "go" });
    await userEvent.click(buttons[buttons.length - 1]!);
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent("/enquiry/orders/123"));
    await expect(outer).resolves.toBeUndefined();
    await waitFor(() => expect(screen.queryByText("enquiry 123")).not.toBeInTheDocument());
  });

  it("hands a page modal the query and fragment of the address it was opened with", async () => {
    registerPageModals([{ path: "/settings", component: SettingsTab }]);
    renderWithModalStack("/dashboard");
    act(() => {
      void showModalImperative(() => <NavigatingContent to="/settings?tab=Billing#plan" />);
    });
    await userEvent.click(await screen.findByRole("button", { name: "go" }));
    expect(await screen.findByText("settings Billing #plan")).toBeInTheDocument();
    expect(screen.getByTestId("location")).toHaveTextContent("/dashboard");
  });

  it("closes the modal instead of navigating back from inside it", async () => {
    renderWithModalStack("/settings");
    let result: Promise<unknown> | undefined;
    act(() => {
      result = showModalImperative(() => <NavigatingContent to={-1} />);
    });
    await userEvent.click(await screen.findByRole("button", { name: "go" }));
    await expect(result).resolves.toBeUndefined();
    expect(window.location.pathname).toBe("/settings");
  });

  it("shows a page's render failure inside the modal and keeps the stack usable", async () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    registerPageModals([
      {
        path: "/broken",
        component: lazy(async () => {
          throw new Error("Chunk missing");
        }),
      },
    ]);
    renderWithModalStack("/home");
    act(() => {
      void showModalImperative(() => <NavigatingContent to="/broken" />);
    });
    await userEvent.click(await screen.findByRole("button", { name: "go" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("Chunk missing");
    act(() => {
      void showModalImperative(() => <Labelled label="Still works" />);
    });
    expect(await screen.findByText("Still works")).toBeInTheDocument();
    log.mockRestore();
  });
});

describe("without a provider", () => {
  it("logs and resolves with nothing", async () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    await expect(showModalImperative(() => null)).resolves.toBeUndefined();
    expect(log).toHaveBeenCalledWith("[showModalImperative] GlobalModalProvider is not mounted.");
    log.mockRestore();
  });
});
