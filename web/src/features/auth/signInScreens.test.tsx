import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, useLocation } from "react-router-dom";
import { apiClient } from "@/core/service/apiClient";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";
import { SignInScreen } from "./SignInScreen";

function Where() {
  const location = useLocation();
  return <output>{location.search}</output>;
}

function renderAt(search: string, reply: () => ScriptedReply = () => ({ status: 200, data: { success: true } })) {
  const scripted = scriptedAdapter(reply);
  apiClient.defaults.adapter = scripted.adapter;
  render(
    <MemoryRouter initialEntries={[`/${search}`]}>
      <SignInScreen />
      <Where />
    </MemoryRouter>,
  );
  return scripted.requests;
}

describe("sign-in form", () => {
  it("shows all three messages for blank fields and sends nothing; typing clears its own message", async () => {
    const requests = renderAt("");
    await userEvent.type(screen.getByPlaceholderText("your-company"), "   ");
    await userEvent.type(screen.getByPlaceholderText("username"), " ");
    await userEvent.type(screen.getByPlaceholderText("••••••••"), "  ");
    await userEvent.click(screen.getByRole("button", { name: "Sign In" }));
    for (const message of ["Company ID is required", "Username is required", "Password is required"]) {
      expect(screen.getByText(message)).toBeInTheDocument();
    }
    expect(requests).toHaveLength(0);
    await userEvent.type(screen.getByPlaceholderText("username"), "x");
    expect(screen.queryByText("Username is required")).toBeNull();
    expect(screen.getByText("Company ID is required")).toBeInTheDocument();
  });
});

describe("password recovery", () => {
  it("lands on the first page when the set page is opened directly", async () => {
    renderAt("?page=forgot-password-set");
    expect(await screen.findByText("Reset your password")).toBeInTheDocument();
    expect(screen.getByRole("status")).toHaveTextContent("?page=forgot-password");
  });

  it("asks for both fields before sending a code", async () => {
    const requests = renderAt("?page=forgot-password");
    await userEvent.type(screen.getByPlaceholderText("your-company"), "demo");
    await userEvent.click(screen.getByRole("button", { name: "Send code" }));
    expect(screen.getByText("Company ID and username are required")).toBeInTheDocument();
    expect(requests).toHaveLength(0);
  });

  it("hides Resend for 60 s, then checks the new password before any reset request", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      const requests = renderAt("?page=forgot-password", () => ({
        status: 200,
        data: { success: true, message: "", maskedEmail: "s***@demo.example", data: null },
      }));
      const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
      await user.type(screen.getByPlaceholderText("your-company"), " demo ");
      await user.type(screen.getByPlaceholderText("username"), "sales");
      await user.click(screen.getByRole("button", { name: "Send code" }));
      expect(await screen.findByText("s***@demo.example")).toBeInTheDocument();
      expect(JSON.parse(String(requests[0]!.data))).toEqual({ companyUsername: "demo", username: "sales" });
      expect(screen.getByText(/Resend code in \d+s/)).toBeInTheDocument();
      // The clock also moves with real time (shouldAdvanceTime), so leave slack for a slow machine.
      await vi.advanceTimersByTimeAsync(50_000);
      expect(screen.queryByRole("button", { name: "Resend code" })).toBeNull();
      await vi.advanceTimersByTimeAsync(11_000);
      expect(await screen.findByRole("button", { name: "Resend code" })).toBeInTheDocument();

      await user.click(screen.getByLabelText("Digit 1"));
      await user.keyboard("12345678");
      expect(await screen.findByText("Set a new password")).toBeInTheDocument();
      expect(JSON.parse(String(requests[1]!.data))).toEqual({ companyUsername: "demo", username: "sales", otp: "12345678" });

      await user.type(screen.getByPlaceholderText("8–16 characters"), "a".repeat(17));
      await user.type(screen.getByPlaceholderText("Re-enter password"), "a".repeat(17));
      await user.click(screen.getByRole("button", { name: "Update password" }));
      expect(screen.getByText("Password must be 8–16 characters")).toBeInTheDocument();
      await user.clear(screen.getByPlaceholderText("8–16 characters"));
      await user.type(screen.getByPlaceholderText("8–16 characters"), "abcdefgh");
      await user.click(screen.getByRole("button", { name: "Update password" }));
      expect(screen.getByText("Passwords don't match")).toBeInTheDocument();
      expect(requests).toHaveLength(2);
    } finally {
      vi.useRealTimers();
    }
  });

  it("returns to the first page with the service's message when the code expired before the reset", async () => {
    let call = 0;
    const replies: ScriptedReply[] = [
      { status: 200, data: { success: true, maskedEmail: "", data: null } },
      { status: 200, data: { success: true, data: null } },
      { status: 400, data: { message: "This code has expired. Please request a new one.", code: "OTP_EXPIRED" } },
    ];
    renderAt("?page=forgot-password", () => replies[call++]!);
    await userEvent.type(screen.getByPlaceholderText("your-company"), "demo");
    await userEvent.type(screen.getByPlaceholderText("username"), "sales");
    await userEvent.click(screen.getByRole("button", { name: "Send code" }));
    await userEvent.click(await screen.findByLabelText("Digit 1"));
    await userEvent.keyboard("87654321");
    await userEvent.type(await screen.findByPlaceholderText("8–16 characters"), "abcdefgh");
    await userEvent.type(screen.getByPlaceholderText("Re-enter password"), "abcdefgh");
    await userEvent.click(screen.getByRole("button", { name: "Update password" }));
    expect(await screen.findByText("Reset your password")).toBeInTheDocument();
    expect(screen.getByRole("status")).toHaveTextContent("?page=forgot-password");
    expect(screen.getByText("This code has expired. Please request a new one.")).toBeInTheDocument();
  });
});
