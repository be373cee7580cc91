import { UserCog } from "lucide-react";
import { adminOr, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const HrSettingsPage = lazyPage(() => import("./HrSettingsPage"));

/** HR settings, under Human Resources. */
export const route: RouteEntry = {
  path: "/human-resources/settings",
  title: "HR Settings",
  icon: navIcon(UserCog),
  component: HrSettingsPage,
  showInNav: true,
  permissionCheck: adminOr(
    "attendence.manageAttendanceSettings",
    "attendence.leaveTypeCrud",
    "attendence.manageHolidays",
    "expense.expenseCategoryCrud",
    "expense.managePetrolRate",
  ),
};
