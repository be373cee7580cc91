import { lazy } from "react";
import { UserCog } from "lucide-react";
import { adminOr, navIcon, type RouteEntry } from "@/core/routes";

const HrSettingsPage = lazy(() => import("./HrSettingsPage"));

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
