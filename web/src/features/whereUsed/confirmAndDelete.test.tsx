import { fireEvent, screen } from "@testing-library/react";
import { ServiceError } from "@/core/service";
import { confirmAndDelete, type ConfirmAndDeleteOptions } from "./confirmAndDelete";
import { renderWithModalsAndToasts } from "./whereUsedTestHarness";

const failure = (message: string, status: number) => new ServiceError({ ok: false, message, code: undefined, status, data: undefined });

function start(callDelete: ConfirmAndDeleteOptions["callDelete"]) {
  renderWithModalsAndToasts();
  return confirmAndDelete({
    title: "Delete Unit",
    description: "Are you sure you want to delete Metre? This action cannot be undone.",
    target: "ProductUnit",
    id: "u1",
    name: "Metre",
    callDelete,
    successText: "Unit deleted successfully.",
    fallbackText: "Failed to delete unit.",
  });
}

async function answer(button: "Delete" | "Cancel") {
  await screen.findByText("Are you sure you want to delete Metre? This action cannot be undone.");
  fireEvent.click(screen.getByRole("button", { name: button }));
}

describe("confirmAndDelete", () => {
  it("sends nothing when the question is cancelled", async () => {
    const callDelete = vi.fn();
    const deleted = start(callDelete);
    await answer("Cancel");
    await expect(deleted).resolves.toBe(false);
    expect(callDelete).not.toHaveBeenCalled();
  });

  it("deletes once confirmed and says so", async () => {
    const deleted = start(async () => null);
    await answer("Delete");
    await expect(deleted).resolves.toBe(true);
    expect(await screen.findByText("Unit deleted successfully.")).toBeInTheDocument();
  });

  it.each([
    ["the service's own message", failure("Only the owner may delete units.", 403), "Only the owner may delete units."],
    ["the fallback for a failure without one", failure("", 500), "Failed to delete unit."],
  ])("shows %s when the delete fails", async (_case, error, text) => {
    const deleted = start(() => Promise.reject(error));
    await answer("Delete");
    await expect(deleted).resolves.toBe(false);
    expect(await screen.findByText(text)).toBeInTheDocument();
  });
});
