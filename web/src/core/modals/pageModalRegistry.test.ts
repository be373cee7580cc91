import { clearPageModalRegistry, matchPageModal, pageModalRegistry, registerPageModals } from "./pageModalRegistry";

const Page = () => null;
const Other = () => null;

beforeEach(() => clearPageModalRegistry());

describe("page-modal registry", () => {
  it("registers full paths depth first and skips groups and noModal routes", () => {
    registerPageModals([
      { path: "/dashboard", component: Page },
      {
        path: "/enquiry",
        children: [
          { path: "", component: Page },
          { path: "add", component: Page },
        ],
      },
      { path: "inventory", children: [{ path: "stock/delivery-challan", component: Page }] },
      { path: "/", component: Page },
      { path: "/help", component: Page, noModal: true },
      { path: "/enquiry/view/:id", component: Page },
      { path: "/enquiry/orders/:id", component: Page, noModal: true },
    ]);
    expect([...pageModalRegistry.exact.keys()]).toEqual(["/dashboard", "/enquiry", "/enquiry/add", "/inventory/stock/delivery-challan", "/"]);
    expect(pageModalRegistry.patterns.map((entry) => entry.pattern)).toEqual(["/enquiry/view/:id"]);
  });

  it.each([
    ["/enquiry/view/123", "/enquiry/view/:id"],
    ["/enquiry/view/123?tab=notes#top", "/enquiry/view/:id"],
    ["/procurement/purchase-orders/from-source/so/1/2", "/procurement/purchase-orders/from-source/:sourceType/:sourceId/:supplierId"],
    ["/procurement/purchase-orders/from-source/so/1/2/3", "/procurement/purchase-orders/from-source/:sourceType/:sourceId/:supplierId/:draftPoId"],
    ["/enquiry/view/123/extra", undefined],
    ["/enquiry/view/", undefined],
    ["/enquiry/orders/123", undefined],
  ])("matches %s to %s", (address, pattern) => {
    registerPageModals([
      { path: "/enquiry/view/:id", component: Page },
      { path: "/procurement/purchase-orders/from-source/:sourceType/:sourceId/:supplierId", component: Page },
      { path: "/procurement/purchase-orders/from-source/:sourceType/:sourceId/:supplierId/:draftPoId", component: Page },
      { path: "/enquiry/orders/:id", component: Page, noModal: true },
    ]);
    expect(matchPageModal(address)?.pattern).toBe(pattern);
  });

  it.each([
    ["/settings?tab=Billing", { path: "/settings", search: "?tab=Billing", hash: "" }],
    ["/settings#plan", { path: "/settings", search: "", hash: "#plan" }],
    ["/settings?tab=Billing#plan?x", { path: "/settings", search: "?tab=Billing", hash: "#plan?x" }],
    ["/enquiry/view/7?from=mail", { path: "/enquiry/view/7", search: "?from=mail", hash: "" }],
  ])("keeps the query and fragment of %s for the page", (address, parts) => {
    registerPageModals([
      { path: "/settings", component: Page },
      { path: "/enquiry/view/:id", component: Page },
    ]);
    expect(matchPageModal(address)).toMatchObject(parts);
  });

  it("lets a later duplicate exact path replace the earlier one and escapes pattern text", () => {
    registerPageModals([
      { path: "/a", component: Page },
      { path: "/a", component: Other },
      { path: "/files/v1.0/:name", component: Page },
    ]);
    expect(matchPageModal("/a")?.component).toBe(Other);
    expect(matchPageModal("/files/v1.0/report")).toBeDefined();
    expect(matchPageModal("/files/v1x0/report")).toBeUndefined();
  });
});
