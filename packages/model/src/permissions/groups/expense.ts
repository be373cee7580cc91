import { flag } from "../catalogueEntries";

const needsOwnExpenses = ["expense.viewOwnExpenses"];

export const expensePermissions = {
  viewOwnExpenses: flag("View Own Expenses", "Shows the user's own travel logs, vouchers and their status. Expense logging builds on it."),
  logTravel: flag("Log Travel (TA)", "Allows logging travel for reimbursement. Needs View Own Expenses.", needsOwnExpenses),
  logVoucher: flag("Log Expense Voucher", "Allows logging expense vouchers for reimbursement. Needs View Own Expenses.", needsOwnExpenses),
  viewAllExpenses: flag("View All Expenses", "Shows the travel logs and vouchers of every user. Needs View Own Expenses.", needsOwnExpenses),
  approveExpense: flag("Approve Expense", "Allows approving or rejecting travel logs and vouchers. Needs View All Expenses.", [
    "expense.viewAllExpenses",
  ]),
  editAnyExpense: flag("Edit Any Expense", "Allows changing any user's travel logs and vouchers. Needs View All Expenses.", [
    "expense.viewAllExpenses",
  ]),
  viewOwnLedger: flag("View Own Ledger", "Shows the user's own reimbursement ledger: what is owed, advanced and paid."),
  viewAllLedgers: flag("View All Ledgers", "Shows the reimbursement ledger of every user. Needs View Own Ledger.", ["expense.viewOwnLedger"]),
  recordPayment: flag("Record Employee Payment", "Allows recording payments and advances made to employees. Needs View All Ledgers.", [
    "expense.viewAllLedgers",
  ]),
  exportExpenseReport: flag("Export Expense Report", "Allows exporting the expense report of the firm. Needs View All Ledgers.", [
    "expense.viewAllLedgers",
  ]),
  expenseCategoryCrud: flag("Manage Expense Categories", "Allows creating, changing and retiring expense categories."),
  managePetrolRate: flag("Manage Petrol Rate", "Allows setting the per-kilometre rate paid for travel in own vehicles."),
  changeBeginningAndEndingLocation: flag("Configure Travel Locations", "Allows setting the default start and end locations of users' travel logs."),
  manageExpenseSettings: flag("Manage Expense Settings", "Allows changing the firm's expense rules, such as the edit window."),
} as const;
