import { CalendarCheck } from "lucide-react";
import { adminOr, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const AttendancePage = lazyPage(() => import("./AttendancePage"));

/** Attendance, under Human Resources. */
export const route: RouteEntry = {
  path: "/human-resources/attendance",
  title: "Attendance",
  icon: navIcon(CalendarCheck),
  component: AttendancePage,
  showInNav: true,
  permissionCheck: adminOr(
    "attendence.viewOwnAttendance",
    "attendence.viewTeamAttendance",
    "attendence.viewAllAttendance",
    "attendence.markOwnPresent",
    "attendence.markOthersPresent",
    "attendence.applyLeave",
    "attendence.approveLeave",
  ),
};
