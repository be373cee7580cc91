import { Receipt } from "lucide-react";
import { adminOr, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const ExpensesPage = lazyPage(() => import("./ExpensesPage"));

/** Expenses, under Human Resources. */
export const route: RouteEntry = {
  path: "/human-resources/expences",
  title: "Expenses",
  icon: navIcon(Receipt),
  component: ExpensesPage,
  showInNav: true,
  permissionCheck: adminOr(
    "expense.logTravel",
    "expense.logVoucher",
    "expense.viewOwnExpenses",
    "expense.viewAllExpenses",
    "expense.viewOwnLedger",
    "expense.viewAllLedgers",
    "expense.approveExpense",
  ),
};
