import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { currentUserStore } from "../session/currentUserStore";
import { StorageLock } from "./StorageLock";
import { StorageWarningDialog } from "./StorageWarningDialog";
import { setStorageUsage, type StorageUsage } from "./storageUsageStore";

const full: StorageUsage = { percent: 0.995, usedBytes: 1_610_612_736, quotaBytes: 1_618_612_736, warn: true, blockRoutes: true };

describe("StorageLock", () => {
  it.each([
    ["a user holding admin.isAdmin under another name is locked", { username: "owner", permissions: { admin: { isAdmin: true } } }, true],
    ["the user named admin is never locked", { username: "admin", permissions: {} }, false],
  ])("%s", (_name, user, locked) => {
    currentUserStore.getState().setUser({ _id: "u", ...user });
    setStorageUsage(full);
    render(<StorageLock>application</StorageLock>);
    expect(screen.queryByText("application") === null).toBe(locked);
    if (locked) {
      expect(screen.getByText("Storage full")).toBeInTheDocument();
      expect(
        screen.getByText(
          "Your firm's storage is 99.5% full (1.50 GB of 1.51 GB). The app is locked for non-admin users until space is freed. Please contact your firm admin.",
        ),
      ).toBeInTheDocument();
    }
  });
});

function Where() {
  const location = useLocation();
  return <output>{location.pathname + location.search}</output>;
}

describe("StorageWarningDialog", () => {
  it("sends an administrator to the billing tab", async () => {
    const close = vi.fn();
    render(
      <MemoryRouter initialEntries={["/"]}>
        <Routes>
          <Route
            path="*"
            element={
              <>
                <StorageWarningDialog storage={full} isAdmin close={close} />
                <Where />
              </>
            }
          />
        </Routes>
      </MemoryRouter>,
    );
    expect(screen.getByText(/At 99% only admins can use the app/)).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Go to Storage" }));
    expect(close).toHaveBeenCalled();
    expect(screen.getByRole("status")).toHaveTextContent("/settings?tab=Billing");
  });

  it("asks anyone else to contact the administrator", () => {
    render(
      <MemoryRouter>
        <StorageWarningDialog storage={full} isAdmin={false} close={vi.fn()} />
      </MemoryRouter>,
    );
    expect(screen.getByText(/Please contact your firm admin to free up space/)).toBeInTheDocument();
    expect(screen.getByText("1.50 GB of 1.51 GB used")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "OK" })).toBeInTheDocument();
  });
});
