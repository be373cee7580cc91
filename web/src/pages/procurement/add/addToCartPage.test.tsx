import { enquiryViewRequest } from "@vornhal/model/requests";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { cartAddLineRequest } from "@vornhal/model/requests";
import type { AxiosAdapter } from "axios";
import { apiClient } from "@/core/service";
import { showToast } from "@/shared/kit/showToast";
import { CODE_A, CODE_B, HEAD, ok, openPage, location, serveCart, sentTo, supplierRow } from "../shared/cart-entry/cartEntry.testing";
import AddToCartPage from "./AddToCartPage";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));
vi.mock("@/features/editors", async () => (await import("../shared/cart-entry/cartEntry.testing")).fakeEditorsModule());
vi.mock("@/features/masterRecords", async () => (await import("../shared/cart-entry/cartEntry.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../shared/cart-entry/cartEntry.testing")).fakePickersModule(original));

const toasted = (text: string, variant = "danger") => expect(showToast).toHaveBeenCalledWith(text, { variant });
const type = (label: string, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });
const press = (name: string) => fireEvent.click(screen.getByRole("button", { name }));
const tickBox = (supplier: string) => screen.getByRole("checkbox", { name: `Tick ${supplier}` });

async function pickProduct() {
  type("Select Product Head", HEAD);
  type("Select Product Code", CODE_A);
  await waitFor(() => expect(screen.getByPlaceholderText("—")).toHaveValue("7306"));
}

beforeEach(() => vi.mocked(showToast).mockClear());

describe("add to cart, a free line", () => {
  it("asks for a supplier, ticks a one-contact supplier without a dialog, sends the line and starts over", async () => {
    const requests = serveCart();
    openPage("/procurement/add", "/procurement/add", AddToCartPage);
    expect(screen.getByText("Pick a product head to see suppliers.")).toBeInTheDocument();
    await pickProduct();
    expect(screen.getByLabelText("Description")).toHaveValue("<p>Std A</p>");
    type("Description", "<p>Cut to 6 m</p>");
    press("Add");
    toasted("Tick at least one supplier");

    fireEvent.click(await screen.findByRole("checkbox", { name: "Tick Deccan Steel" }));
    await waitFor(() => expect(tickBox("Deccan Steel")).toBeChecked());
    expect(screen.queryByText("Pick contact persons")).toBeNull();
    fireEvent.click(tickBox("Deccan Steel"));
    await waitFor(() => expect(tickBox("Deccan Steel")).not.toBeChecked());
    fireEvent.click(supplierRow("Deccan Steel").getByRole("button"));
    await waitFor(() => expect(tickBox("Deccan Steel")).toBeChecked());

    fireEvent.change(screen.getByPlaceholderText("e.g. 25"), { target: { value: "2.5" } });
    fireEvent.change(screen.getByPlaceholderText("e.g. 25"), { target: { value: "2.51234" } });
    press("Add");
    await waitFor(() => toasted("Added · 1 recipient", "success"));
    expect(sentTo(requests, "procurement/cart/add-line")).toEqual([
      {
        idOfProductCode: CODE_A,
        productHeadId: HEAD,
        makes: [],
        quantity: 2.5,
        hsnCode: 7306,
        description: "<p>Cut to 6 m</p>",
        suppliers: [{ supplierId: "s-one", supplierContactPersonId: "c-ravi" }],
      },
    ]);
    expect(screen.getByLabelText("Select Product Head")).toHaveValue("");
    expect(screen.getByPlaceholderText("e.g. 25")).toHaveValue(1);
    expect(screen.getByLabelText("Description")).toHaveValue("");
  });

  it("opens the contact picker for a supplier with several contacts: Cancel leaves it unticked, picked contacts each become a recipient", async () => {
    const requests = serveCart();
    openPage("/procurement/add", "/procurement/add", AddToCartPage);
    await pickProduct();
    fireEvent.click(await screen.findByRole("checkbox", { name: "Tick Western Tube" }));
    const title = await screen.findByRole("heading", { name: "Pick contact persons" });
    const picker = within(title.parentElement as HTMLElement);
    expect(
      picker.getByText("Western Tube has multiple contact persons. Pick one or more — each will get a separate enquiry mail."),
    ).toBeInTheDocument();
    expect(await picker.findByText("kavita@x.example · Sales")).toBeInTheDocument();
    expect(picker.getByText("+91 90000")).toBeInTheDocument();
    expect(picker.getByRole("button", { name: "Use contacts" })).toBeDisabled();
    fireEvent.click(picker.getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByText("Pick contact persons")).toBeNull());
    expect(tickBox("Western Tube")).not.toBeChecked();

    fireEvent.click(tickBox("Western Tube"));
    const again = within((await screen.findByRole("heading", { name: "Pick contact persons" })).parentElement as HTMLElement);
    fireEvent.click(await again.findByRole("checkbox", { name: /Nilesh/ }));
    expect(again.getByRole("button", { name: "Use 1 contact" })).toBeEnabled();
    fireEvent.click(again.getByRole("checkbox", { name: /Kavita/ }));
    fireEvent.click(again.getByRole("button", { name: "Use 2 contacts" }));
    await waitFor(() => expect(tickBox("Western Tube")).toBeChecked());

    fireEvent.click(tickBox("Eastern Pumps"));
    await waitFor(() => toasted("Eastern Pumps has no contact person on record"));
    expect(tickBox("Eastern Pumps")).not.toBeChecked();

    press("Add");
    await waitFor(() => toasted("Added · 2 recipients", "success"));
    expect(sentTo(requests, "procurement/cart/add-line")[0].suppliers).toEqual([
      { supplierId: "s-two", supplierContactPersonId: "c-kavita" },
      { supplierId: "s-two", supplierContactPersonId: "c-nilesh" },
    ]);
  });

  it("drops the answer about a code the user has already left", async () => {
    serveCart();
    // The lookup of code A is held until code B has been picked and looked up.
    const served = apiClient.defaults.adapter as AxiosAdapter;
    let releaseA = () => {};
    const heldA = new Promise<void>((release) => (releaseA = release));
    apiClient.defaults.adapter = async (config) => {
      if (String(config.url).endsWith("product-code/view") && JSON.parse(String(config.data)).value === CODE_A) await heldA;
      return served(config);
    };
    openPage("/procurement/add", "/procurement/add", AddToCartPage);
    type("Select Product Head", HEAD);
    type("Select Product Code", CODE_A);
    type("Select Product Code", CODE_B);
    await waitFor(() => expect(screen.getByPlaceholderText("—")).toHaveValue("3917"));
    releaseA();
    await heldA;
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(screen.getByPlaceholderText("—")).toHaveValue("3917");
    expect(screen.getByLabelText("Description")).toHaveValue("<p>Std B</p>");
  });

  it("shows the refusal's message and keeps the line", async () => {
    serveCart({
      [cartAddLineRequest.path]: { status: 400, data: { success: false, message: "The product code does not belong to the chosen product head." } },
    });
    openPage("/procurement/add", "/procurement/add", AddToCartPage);
    await pickProduct();
    fireEvent.click(await screen.findByRole("checkbox", { name: "Tick Deccan Steel" }));
    await waitFor(() => expect(tickBox("Deccan Steel")).toBeChecked());
    press("Add");
    await waitFor(() => toasted("The product code does not belong to the chosen product head."));
    expect(screen.getByLabelText("Select Product Code")).toHaveValue(CODE_A);
  });

  it("tells a user without the right instead of showing the form", () => {
    serveCart();
    openPage("/procurement/add", "/procurement/add", AddToCartPage, { enquiry: { view: true } });
    expect(screen.getByText("You don't have permission to add to the RFQ cart.")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Add" })).toBeNull();
  });
});

const enquiry = (products: object[]) => ok({ _id: "e1", nameOfCustomer: "Aarav Industries", products });
const enquiryLine = (n: number, code: string) => ({
  _id: `l${n}`,
  idOfProductHead: HEAD,
  idOfProductCode: code,
  quantity: n * 10,
  unit: "u1",
  pricePerUnit: 0,
  discountInPercentage: 0,
  taxRateInPercentage: 0,
  description: `<p>d${n}</p>`,
  make: [],
});

describe("add to cart, walking an enquiry", () => {
  it("enters each line with its code's default description first, sends it with its origin and moves on, ticks cleared", async () => {
    const requests = serveCart({ [enquiryViewRequest.path]: enquiry([enquiryLine(1, CODE_A), enquiryLine(2, CODE_B)]) });
    openPage("/procurement/add?fromEnquiry=e1", "/procurement/add", AddToCartPage);
    expect(await screen.findByText("Aarav Industries · product 1 of 2")).toBeInTheDocument();
    expect(sentTo(requests, "records/enquiry/view")).toEqual([{ type: "id", value: "e1" }]);
    await waitFor(() => expect(screen.getByLabelText("Description")).toHaveValue("<p>Std A</p><p>d1</p>"));
    expect(screen.getByPlaceholderText("e.g. 25")).toHaveValue(10);

    fireEvent.click(await screen.findByRole("checkbox", { name: "Tick Deccan Steel" }));
    await waitFor(() => expect(tickBox("Deccan Steel")).toBeChecked());
    press("Add (next product)");
    expect(await screen.findByText("Aarav Industries · product 2 of 2")).toBeInTheDocument();
    expect(sentTo(requests, "procurement/cart/add-line")[0]).toMatchObject({
      sourceEnquiryId: "e1",
      sourceProductIndex: 0,
      sourceEnquiryProductOid: "l1",
      quantity: 10,
    });
    await waitFor(() => expect(screen.getByLabelText("Description")).toHaveValue("<p>Std B</p><p>d2</p>"));
    expect(screen.getByPlaceholderText("—")).toHaveValue("3917");
    expect(tickBox("Deccan Steel")).not.toBeChecked();
    expect(screen.getByRole("button", { name: "Add And Go to Cart" })).toBeInTheDocument();
  });

  it("skipping every line ends on the cart without adding anything", async () => {
    const requests = serveCart({ [enquiryViewRequest.path]: enquiry([enquiryLine(1, CODE_A), enquiryLine(2, CODE_A)]) });
    openPage("/procurement/add?fromEnquiry=e1", "/procurement/add", AddToCartPage);
    for (const button of ["Add (next product)", "Add And Go to Cart"]) {
      // Each line is entered once it shows.
      await waitFor(() => expect(screen.getByLabelText("Select Product Head")).toHaveValue(HEAD));
      fireEvent.click(await screen.findByRole("button", { name: button }));
      expect(await screen.findByText("No suppliers selected for this product. Skip it and continue to the next?")).toBeInTheDocument();
      fireEvent.click(screen.getByRole("button", { name: "Skip this product" }));
    }
    await waitFor(() => expect(location()).toBe("/procurement/cart"));
    expect(sentTo(requests, "procurement/cart/add-line")).toEqual([]);
  });

  it("goes back to a free line for an enquiry without products", async () => {
    serveCart({ [enquiryViewRequest.path]: enquiry([]) });
    openPage("/procurement/add?fromEnquiry=e1", "/procurement/add", AddToCartPage);
    await waitFor(() => toasted("Enquiry has no products to source"));
    expect(location()).toBe("/procurement/add");
  });
});
