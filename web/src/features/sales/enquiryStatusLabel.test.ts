import { enquiryStatusLabel } from "./enquiryStatusLabel";

describe("enquiryStatusLabel", () => {
  it.each([
    ["poArrived", "PO Arrived"],
    ["pending", "Pending"],
    ["someNewState", "SomeNewState"],
    [undefined, ""],
  ])("%s reads %s", (status, label) => {
    expect(enquiryStatusLabel(status)).toBe(label);
  });
});
