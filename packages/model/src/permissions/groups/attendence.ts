import { flag } from "../catalogueEntries";

const needsOwn = ["attendence.viewOwnAttendance"];
const needsTeam = ["attendence.viewTeamAttendance"];

export const attendencePermissions = {
  viewOwnAttendance: flag("View Own Attendance", "Shows the user's own attendance calendar and leave. Most attendance permissions build on it."),
  markOwnPresent: flag("Self Check-In", "Allows the user to mark themselves present for today. Needs View Own Attendance.", needsOwn),
  applyLeave: flag("Apply for Leave", "Allows the user to apply for leave. Needs View Own Attendance.", needsOwn),
  viewTeamAttendance: flag("View Team Attendance", "Shows the attendance of the users placed under this user. Needs View Own Attendance.", needsOwn),
  markOthersPresent: flag(
    "Mark Others Present",
    "Allows marking attendance for the users placed under this user. Needs View Team Attendance.",
    needsTeam,
  ),
  bulkMarkAttendance: flag("Bulk Mark Attendance", "Allows marking attendance for many users and days at once. Needs Mark Others Present.", [
    "attendence.markOthersPresent",
  ]),
  markAttendanceInPastDays: flag(
    "Mark Attendance in Past Days",
    "Allows marking or changing attendance for days already gone. Needs View Own Attendance.",
    needsOwn,
  ),
  viewAllLeaveApplications: flag(
    "View All Leave Applications",
    "Shows the leave applications of the users placed under this user. Needs View Team Attendance.",
    needsTeam,
  ),
  approveLeave: flag(
    "Approve Junior Leave",
    "Allows approving or rejecting the leave applications of users placed under this user. Needs View All Leave Applications.",
    ["attendence.viewAllLeaveApplications"],
  ),
  cancelApprovedLeave: flag(
    "Cancel Junior's Future Leave",
    "Allows cancelling approved leave of juniors that has not started yet. Needs Approve Junior Leave.",
    ["attendence.approveLeave"],
  ),
  cancelBackDateLeave: flag(
    "Cancel Junior's Backdated Leave",
    "Allows cancelling approved leave of juniors that has already been taken, which changes past attendance. Needs Cancel Junior's Future Leave.",
    ["attendence.cancelApprovedLeave"],
  ),
  viewAllAttendance: flag("View All Attendance", "Shows the attendance of every user of the firm. Needs View Team Attendance.", needsTeam),
  approveAllUsersLeave: flag(
    "Approve Any User's Leave",
    "Allows approving or rejecting the leave of any user of the firm. Needs Approve Junior Leave and View All Attendance.",
    ["attendence.approveLeave", "attendence.viewAllAttendance"],
  ),
  cancelAllUsersApprovedLeave: flag(
    "Cancel Any User's Future Leave",
    "Allows cancelling approved future leave of any user. Needs Approve Any User's Leave.",
    ["attendence.approveAllUsersLeave"],
  ),
  cancelAllUsersBackDateLeave: flag(
    "Cancel Any User's Backdated Leave",
    "Allows cancelling approved leave of any user that has already been taken. Needs Cancel Any User's Future Leave.",
    ["attendence.cancelAllUsersApprovedLeave"],
  ),
  exportAttendanceReport: flag("Export Attendance Report", "Allows exporting the attendance report of the firm. Needs View All Attendance.", [
    "attendence.viewAllAttendance",
  ]),
  viewOwnSalary: flag("View Own Salary", "Shows the user's own salary and its revisions."),
  viewSalaryReport: flag(
    "View Others' Salary Reports",
    "Shows the salaries and salary reports of other users. Confidential; grant it to HR and accounts staff only. Needs View All Attendance.",
    ["attendence.viewAllAttendance"],
  ),
  manageSalary: flag(
    "Manage Salary Revisions",
    "Allows recording salary revisions and leave allowances of users. Needs View Others' Salary Reports.",
    ["attendence.viewSalaryReport"],
  ),
  leaveTypeCrud: flag("Manage Leave Types", "Allows creating, changing and retiring the firm's leave types."),
  manageHolidays: flag("Manage Firm Holidays", "Allows adding and removing the firm's holidays."),
  manageAttendanceSettings: flag(
    "Manage Attendance Settings",
    "Allows changing the firm's working days, manual attendance mode and compensatory leave rules.",
  ),
} as const;
