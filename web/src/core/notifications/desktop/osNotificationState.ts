/** Whether the OS notification set-up finished, and whether the OS lets us notify. */
export const osNotificationState = { ready: false, granted: false };
