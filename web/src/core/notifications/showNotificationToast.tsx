import { toast } from "@heroui/react";
import { navigateInApp } from "./navigateInApp";
import { notificationRoute } from "./notificationRoute";
import type { NotificationItem } from "./notificationTypes";

/** An accent toast with the notification's title and description; clickable when it links somewhere. */
export function showNotificationToast(item: NotificationItem): void {
  const title = item.message ?? "";
  const address = notificationRoute(item.link);
  const heading = item.link ? (
    <button
      type="button"
      className="cursor-pointer text-left hover:underline"
      data-notification-id={item._id}
      onClick={() => {
        if (address) navigateInApp(address);
      }}
    >
      {title}
    </button>
  ) : (
    <span data-notification-id={item._id}>{title}</span>
  );
  toast(heading, { variant: "accent", description: item.description || undefined });
}
