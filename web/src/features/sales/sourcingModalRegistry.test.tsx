import { act, screen } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { showToast } from "@/shared/kit/showToast";
import { NOT_AVAILABLE_YET, openSourcingModal, registerSourcingModal } from "./sourcingModalRegistry";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));

describe("the procurement modals the sales pages open by name", () => {
  it("says the page is not available until its modal is registered, then opens it with the caller's props", async () => {
    renderWithModalStack("/enquiry/view/e1");
    await act(() => openSourcingModal("SendHistoryModal", { enquiryId: "e1" }, { size: "2xl" }));
    expect(showToast).toHaveBeenCalledWith(NOT_AVAILABLE_YET, { variant: "warning" });

    const unregister = registerSourcingModal("SendHistoryModal", ({ enquiryId, res }) => (
      <button type="button" onClick={() => res()}>
        History of {enquiryId}
      </button>
    ));
    let closed = false;
    act(() => void openSourcingModal("SendHistoryModal", { enquiryId: "e1" }, { size: "2xl" }).then(() => (closed = true)));
    act(() => screen.getByRole("button", { name: "History of e1" }).click());
    await vi.waitFor(() => expect(closed).toBe(true));

    unregister();
    vi.mocked(showToast).mockClear();
    await act(() => openSourcingModal("SendHistoryModal", { enquiryId: "e1" }, { size: "2xl" }));
    expect(showToast).toHaveBeenCalledWith(NOT_AVAILABLE_YET, { variant: "warning" });
  });
});
