import { useNavigate } from "react-router-dom";
import { formatBytes, formatStoragePercent } from "./formatBytes";
import type { StorageUsage } from "./storageUsageStore";

type StorageWarningDialogProps = {
  storage: StorageUsage;
  isAdmin: boolean;
  close: () => void;
};

const buttonClass = "rounded-full bg-neutral-900 px-5 py-2 text-sm font-medium text-white hover:bg-neutral-700 dark:bg-white dark:text-neutral-900";

/** Tells the firm that its storage is filling up; administrators are sent to the billing tab. */
export function StorageWarningDialog({ storage, isAdmin, close }: StorageWarningDialogProps) {
  const navigate = useNavigate();
  return (
    <div className="flex flex-col gap-3 p-6" role="alertdialog" aria-labelledby="storage-warning-title">
      <h2 id="storage-warning-title" className="text-lg font-semibold">
        Storage Warning
      </h2>
      <p>
        Your firm&apos;s storage is <strong>{formatStoragePercent(storage.percent)}</strong> full.
      </p>
      <p className="text-sm text-neutral-500">
        {formatBytes(storage.usedBytes)} of {formatBytes(storage.quotaBytes)} used
      </p>
      {isAdmin ? (
        <>
          <p>Free up space soon to avoid disruption for your team. At 99% only admins can use the app; at 100% non-admin logins are blocked.</p>
          <div className="flex justify-end">
            <button
              type="button"
              className={buttonClass}
              onClick={() => {
                close();
                navigate("/settings?tab=Billing");
              }}
            >
              Go to Storage
            </button>
          </div>
        </>
      ) : (
        <>
          <p>Please contact your firm admin to free up space. The app will stop working for non-admin users at 99% usage.</p>
          <div className="flex justify-end">
            <button type="button" className={buttonClass} onClick={close}>
              OK
            </button>
          </div>
        </>
      )}
    </div>
  );
}
