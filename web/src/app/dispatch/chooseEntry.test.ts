import { chooseEntry, quotationFillTarget } from "./chooseEntry";

describe("chooseEntry", () => {
  it.each([
    ["/restore/abc123", "restore"],
    ["/restore/", "staff"],
    ["/restore", "staff"],
    ["/restore/abc/def", "staff"],
    ["/add-as-extension", "add-as-extension"],
    ["/clip", "clip"],
    ["/quotation-fill", "quotation-fill"],
    ["/supplier", "supplier"],
    ["/supplier/orders", "supplier"],
    ["/suppliers", "staff"],
    ["/", "staff"],
    ["/procurement/cart", "staff"],
  ])("%s opens %s", (pathname, entry) => {
    expect(chooseEntry(pathname)).toBe(entry);
  });
});

describe("quotationFillTarget", () => {
  it.each([
    ["?token=abc", "/supplier/redirect?token=abc"],
    ["", "/supplier/redirect?token="],
    ["?other=1", "/supplier/redirect?token="],
    ["?token=a%26admin%3Dtrue", "/supplier/redirect?token=a%26admin%3Dtrue"],
  ])("%s goes to %s", (search, target) => {
    expect(quotationFillTarget(search)).toBe(target);
  });
});
