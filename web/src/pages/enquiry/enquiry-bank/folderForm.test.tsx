import { fireEvent, render, screen } from "@testing-library/react";
import { FolderFormDialog } from "./FolderFormDialog";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

function openForm(initial?: { name?: string; color?: string }) {
  const save = vi.fn(async () => ({ ok: true as const, data: null, message: "", body: {} }));
  const onClose = vi.fn();
  render(<FolderFormDialog mode={initial ? "edit" : "add"} initial={initial} save={save} onClose={onClose} />);
  return { save, onClose };
}

describe("folder form", () => {
  it("cannot add without a name, and adds with the default colour", async () => {
    const { save, onClose } = openForm();
    expect(screen.getByRole("button", { name: "Add Folder" })).toBeDisabled();
    fireEvent.change(screen.getByRole("textbox", { name: "Folder Name" }), { target: { value: "  Urgent " } });
    fireEvent.click(screen.getByRole("button", { name: "Add Folder" }));
    await vi.waitFor(() => expect(onClose).toHaveBeenCalledWith(true));
    expect(save).toHaveBeenCalledWith({ name: "Urgent", description: "", color: "#3b82f6" });
  });

  it.each([
    ["an unreadable colour falls back to the default", "red", "#3b82f6"],
    ["a stored colour is kept, as lower-case hex", "#EF4444", "#ef4444"],
  ])("on editing, %s", async (_, stored, sent) => {
    const { save } = openForm({ name: "Hot", color: stored });
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await vi.waitFor(() => expect(save).toHaveBeenCalledWith({ name: "Hot", description: "", color: sent }));
  });
});
