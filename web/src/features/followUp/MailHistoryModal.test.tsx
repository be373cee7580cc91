import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { followUpHistoryRequest } from "@vornhal/model/requests";
import { apiClient } from "@/core/service";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { showToast } from "@/shared/kit";
import { queuedMail } from "./followUpReplies.testing";
import { MailHistoryModal } from "./MailHistoryModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const source = {
  title: "Follow-up History",
  request: followUpHistoryRequest,
  body: { enquiryId: "E-1" },
  failureMessage: "Failed to load follow-up history.",
  emptyText: "Nothing yet.",
};

describe("follow-up history modal", () => {
  it("keeps the newest reply when an earlier load answers after a Refresh", async () => {
    const held: Array<() => void> = [];
    let calls = 0;
    apiClient.defaults.adapter = (config) => {
      calls += 1;
      const subject = calls === 1 ? "old mail" : "new mail";
      const items = [queuedMail({ _id: subject, subject, enquiryId: "E-1", sendType: "followup" })];
      const answer = () => scriptedAdapter(() => ({ status: 200, data: { success: true, data: { items } } })).adapter(config);
      return calls === 1 ? new Promise((resolve) => held.push(() => resolve(answer()))) : answer();
    };
    render(<MailHistoryModal source={source} onClose={() => undefined} />);
    await waitFor(() => expect(held).toHaveLength(1));
    fireEvent.click(screen.getByRole("button", { name: "Refresh" }));
    expect(await screen.findByText("new mail")).toBeInTheDocument();
    await act(async () => held[0]!());
    expect(screen.queryByText("old mail")).not.toBeInTheDocument();
  });

  it("toasts and says so when the history cannot be read", async () => {
    apiClient.defaults.adapter = scriptedAdapter(() => ({ status: 200, data: { success: false } })).adapter;
    render(<MailHistoryModal source={source} onClose={() => undefined} />);
    expect(await screen.findByText("Failed to load follow-up history.")).toBeInTheDocument();
    expect(showToast).toHaveBeenCalledWith("Failed to load follow-up history.", expect.anything());
  });
});
