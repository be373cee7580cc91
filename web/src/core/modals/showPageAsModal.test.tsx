import { act, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useNavigate } from "react-router-dom";
import { closeAllModals, showModalImperative } from "./imperativeModals";
import { renderWithModalStack } from "./modalTestHarness";
import type { ModalResolve } from "./modalTypes";
import { showPageAsModal } from "./showPageAsModal";

function PickCustomer({ firmName, resolve }: { firmName: string; resolve: ModalResolve<string> }) {
  return <button onClick={() => resolve(`picked for ${firmName}`)}>pick in {firmName}</button>;
}

function PageNavigator() {
  const navigate = useNavigate();
  return <button onClick={() => navigate("/settings")}>to settings</button>;
}

afterEach(() => act(() => closeAllModals()));

describe("showPageAsModal", () => {
  it("hands the page its properties and resolve, and settles with what the page resolves", async () => {
    renderWithModalStack("/enquiry/add");
    let result: Promise<unknown> | undefined;
    act(() => {
      result = showPageAsModal(async () => ({ default: PickCustomer }), { firmName: "Acme" });
    });
    await userEvent.click(await screen.findByRole("button", { name: "pick in Acme" }));
    await expect(result).resolves.toBe("picked for Acme");
  });

  it("shows the page's failure to render inside the modal", async () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    renderWithModalStack("/enquiry/add");
    act(() => {
      void showPageAsModal(async () => Promise.reject(new Error("Failed to fetch dynamically imported module")));
    });
    expect(await screen.findByRole("alert")).toHaveTextContent("Failed to fetch dynamically imported module");
    log.mockRestore();
  });
});

describe("navigation while modals are open", () => {
  it("closes every open modal before a programmatic navigation of the page", async () => {
    renderWithModalStack("/dashboard", <PageNavigator />);
    let first: Promise<unknown> | undefined;
    let second: Promise<unknown> | undefined;
    act(() => {
      first = showModalImperative(() => <p>first</p>, { closeOnBackdropClick: false });
      second = showModalImperative(() => <p>second</p>);
    });
    await screen.findByText("second");
    const navigateButton = screen.getByRole("button", { name: "to settings", hidden: true });
    act(() => navigateButton.click());
    await expect(Promise.all([first, second])).resolves.toEqual([undefined, undefined]);
    expect(screen.getByTestId("location")).toHaveTextContent("/settings");
    expect(screen.queryByText("first")).not.toBeInTheDocument();
  });
});
