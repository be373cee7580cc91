import { visibleShare } from "./desktop/windowInView";
import { notificationRoute } from "./notificationRoute";

describe("notificationRoute", () => {
  it.each([
    [undefined, undefined],
    [{ kind: "unknown", id: "1" }, undefined],
    [{ kind: "toString" }, undefined],
    [{ kind: "enquiry", id: "e1" }, "/enquiry/view/e1"],
    [{ kind: "sales-order", id: "s1" }, "/enquiry/orders/s1"],
    [{ kind: "purchase-order", id: "p 1" }, "/procurement/purchase-orders/view/p%201"],
    [{ kind: "inventory", id: "a1" }, "/inventory/in-stock"],
    [{ kind: "leave", id: "l1" }, "/human-resources/attendance"],
    [{ kind: "expense", id: "x1" }, "/human-resources/expences"],
    [{ kind: "settings" }, "/settings"],
    [{ kind: "rfq-event", id: "ev/1" }, "/procurement/enquiries?eventId=ev%2F1"],
    [{ kind: "rfq-event", id: "ev", id2: "q&1" }, "/procurement/enquiries?eventId=ev&quotationId=q%261"],
  ])("%o opens %s", (link, address) => {
    expect(notificationRoute(link)).toBe(address);
  });
});

describe("visibleShare", () => {
  const monitor = { width: 1000, height: 800 };
  it.each([
    [{ x: 0, y: 0 }, 100],
    [{ x: 600, y: 0 }, 50],
    [{ x: -400, y: 0 }, 50],
    [{ x: 1200, y: 0 }, 0],
    [{ x: 600, y: 400 }, 50],
  ])("a 800x400 window at %o is %s percent on screen", (position, share) => {
    expect(visibleShare(position, { width: 800, height: 400 }, monitor)).toBeCloseTo(share);
  });
});
