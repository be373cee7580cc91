import { cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { apiClient } from "@/core/service";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { openWhereUsedModal } from "./openWhereUsedModal";
import { tryDeleteWithCheck } from "./tryDeleteWithCheck";
import { refusal, renderWithModalsAndToasts } from "./whereUsedTestHarness";

const breakdown = (...buckets: Array<[string, number]>) => ({ buckets: buckets.map(([sourceKey, total]) => ({ sourceKey, total })) });
const rowsOf = (count: number) => Array.from({ length: count }, (_, i) => ({ _id: `id${i}`, name: `Head ${i + 1}` }));

let restoreAdapter: () => void;
beforeEach(() => {
  const original = apiClient.defaults.adapter;
  const { adapter } = scriptedAdapter(() => ({ status: 200, data: { success: true, data: { rows: rowsOf(12), total: 12 } } }));
  apiClient.defaults.adapter = adapter;
  restoreAdapter = () => (apiClient.defaults.adapter = original);
  renderWithModalsAndToasts();
});
afterEach(() => restoreAdapter());

const failWith = (status: number, body: Record<string, unknown>) => vi.fn().mockRejectedValue(refusal(status, body));

describe("tryDeleteWithCheck", () => {
  it("reports a delete that the service accepted", async () => {
    await expect(tryDeleteWithCheck({ target: "Make", id: "m1", name: "Tata", callDelete: async () => {} })).resolves.toEqual({
      deleted: true,
    });
  });

  it.each([
    ["a child-record code without message", { code: "GODOWN_HAS_ROOMS" }, "Cannot delete — resolve the listed items first."],
    [
      "a child-record code with the service's message",
      { code: "HAS_CHILD_CODES", message: "Remove its 3 codes first." },
      "Remove its 3 codes first.",
    ],
  ])("toasts %s and reports not deleted", async (_case, body, text) => {
    const result = await tryDeleteWithCheck({ target: "Godown", id: "g1", name: "Main", callDelete: failWith(409, body) });
    expect(result).toEqual({ deleted: false });
    expect(await screen.findByText(text)).toBeInTheDocument();
    expect(screen.queryByTestId("where-used-modal")).not.toBeInTheDocument();
  });

  it.each([
    ["a 500", 500, { code: "HAS_REFERENCES" }],
    ["a 409 without code", 409, {}],
    ["a 409 with an unknown code", 409, { code: "SOMETHING_ELSE" }],
  ])("passes %s back to the caller unchanged", async (_case, status, body) => {
    const error = refusal(status, body);
    await expect(tryDeleteWithCheck({ target: "Make", id: "m1", name: "Tata", callDelete: vi.fn().mockRejectedValue(error) })).rejects.toBe(error);
  });

  it("opens MEMBER_IN_USE without a mode in warn", async () => {
    const pending = tryDeleteWithCheck({
      target: "Make",
      id: "m1",
      name: "Tata",
      callDelete: failWith(409, { code: "MEMBER_IN_USE", data: { breakdown: breakdown(["ProductHead", 1]) } }),
    });
    expect(await screen.findByText("Heads up — references found")).toBeInTheDocument();
    fireEvent.click(within(screen.getByTestId("where-used-modal")).getByRole("button", { name: "Close" }));
    await expect(pending).resolves.toEqual({ deleted: false });
  });

  it("opens HAS_REFERENCES in block, with no proceed button even when a cascade is given", async () => {
    const cascade = vi.fn();
    const pending = tryDeleteWithCheck({
      target: "Make",
      id: "m1",
      name: "Tata",
      callDelete: failWith(409, { code: "HAS_REFERENCES", data: { breakdown: breakdown(["Supplier", 2]) } }),
      callDeleteWithCascade: cascade,
    });
    expect(await screen.findByText("Unable to delete — references found")).toBeInTheDocument();
    expect(screen.getByText(/is referenced by the records below/)).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /anyway/ })).not.toBeInTheDocument();
    fireEvent.click(within(screen.getByTestId("where-used-modal")).getByRole("button", { name: "Close" }));
    await expect(pending).resolves.toEqual({ deleted: false });
    expect(cascade).not.toHaveBeenCalled();
  });

  it("repeats the delete as a cascade when the user proceeds in informational mode", async () => {
    const cascade = vi.fn().mockResolvedValue(undefined);
    const pending = tryDeleteWithCheck({
      target: "Make",
      id: "m1",
      name: "Tata",
      callDelete: failWith(409, { code: "HAS_REFERENCES", data: { mode: "informational", breakdown: breakdown(["ProductHead", 1]) } }),
      callDeleteWithCascade: cascade,
    });
    fireEvent.click(await screen.findByRole("button", { name: "Delete anyway" }));
    await expect(pending).resolves.toEqual({ deleted: true });
    expect(cascade).toHaveBeenCalledTimes(1);
  });

  it("keeps the modal open and toasts the service's message when the cascade fails", async () => {
    const cascade = vi.fn().mockRejectedValue(refusal(400, { code: "X", message: "Still in use by a locked order." }));
    void tryDeleteWithCheck({
      target: "Make",
      id: "m1",
      name: "Tata",
      callDelete: failWith(409, { code: "MEMBER_IN_USE", data: { breakdown: breakdown(["ProductHead", 1]) } }),
      callDeleteWithCascade: cascade,
    });
    fireEvent.click(await screen.findByRole("button", { name: "Proceed anyway (history keeps reference)" }));
    expect(await screen.findByText("Still in use by a locked order.")).toBeInTheDocument();
    expect(screen.getByTestId("where-used-modal")).toBeInTheDocument();
  });
});

describe("the where-used breakdown", () => {
  it("labels a category with its count and shows its first five rows", async () => {
    void tryDeleteWithCheck({
      target: "Make",
      id: "m1",
      name: "Tata",
      callDelete: failWith(409, { code: "HAS_REFERENCES", data: { breakdown: breakdown(["Supplier", 0], ["ProductHead", 12]) } }),
    });
    expect(await screen.findByRole("tab", { name: "Product Heads (12)" })).toBeInTheDocument();
    expect(screen.queryByRole("tab", { name: /Suppliers/ })).not.toBeInTheDocument();
    await screen.findByText("Head 1");
    expect(screen.getByText("Head 5")).toBeInTheDocument();
    expect(screen.queryByText("Head 6")).not.toBeInTheDocument();
  });

  it("counts a kind the reader may not read, and says why no rows are listed", async () => {
    apiClient.defaults.adapter = scriptedAdapter(() => ({
      status: 200,
      data: { success: true, data: { rows: [], total: 3, restricted: true } },
    })).adapter;
    void tryDeleteWithCheck({
      target: "Customer",
      id: "c1",
      name: "Aarav",
      callDelete: failWith(409, { code: "HAS_REFERENCES", data: { breakdown: breakdown(["ContactPerson", 3]) } }),
    });
    expect(await screen.findByRole("tab", { name: "Contact Persons (3)" })).toBeInTheDocument();
    expect(await screen.findByText("You do not have permission to view these records.")).toBeInTheDocument();
  });

  it("says so when every bucket is empty", async () => {
    void tryDeleteWithCheck({
      target: "Make",
      id: "m1",
      name: "Tata",
      callDelete: failWith(409, { code: "HAS_REFERENCES", data: { breakdown: breakdown(["Supplier", 0]) } }),
    });
    expect(await screen.findByText("No references found.")).toBeInTheDocument();
  });
});

describe("without a modal stack", () => {
  it("logs and gives nothing rather than waiting", async () => {
    cleanup();
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    await expect(openWhereUsedModal({ target: "Make", id: "m1", name: "Tata", mode: "block" })).resolves.toBeUndefined();
    expect(errors).toHaveBeenCalledWith("[showModalImperative] GlobalModalProvider is not mounted.");
    errors.mockRestore();
  });
});
