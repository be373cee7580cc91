import { flag, scope } from "../catalogueEntries";

const needsInventory = ["inventory.viewInventory"];
const needsApproveArrival = ["inventory.approveAddStockRequest"];

export const inventoryPermissions = {
  viewInventory: flag(
    "Open Inventory Pages",
    "Opens the inventory pages: stock, arrivals, ledger and locations. Every other inventory permission builds on it.",
  ),
  viewInventoryStockValue: flag(
    "View Stock Value Columns",
    "Shows purchase rates and stock values in the inventory pages. Reveals buying prices; grant it with care. Needs inventory page access.",
    needsInventory,
  ),
  viewStockTransferHistory: flag(
    "View Transfer History",
    "Shows the history of stock transfers between locations. Needs inventory page access.",
    needsInventory,
  ),
  generateAddStockRequest: flag(
    "Create Stock Arrival Entry",
    "Allows recording goods received into stock; the entry counts once it is approved. Needs inventory page access.",
    needsInventory,
  ),
  approveAddStockRequest: flag(
    "Approve Stock Arrival",
    "Allows approving or rejecting stock arrival entries, which moves the goods into stock. Needs inventory page access.",
    needsInventory,
  ),
  deleteAlreadyApprovedInStockEntry: flag(
    "Delete Approved Stock Entry",
    "Allows deleting an arrival that has already been approved, which takes its goods out of stock again. Needs Approve Stock Arrival.",
    needsApproveArrival,
  ),
  generateReturnArrivalRequest: flag(
    "Create Reverse Arrival (Return to Supplier)",
    "Allows recording goods sent back to a supplier against an earlier arrival. Needs Create Stock Arrival Entry.",
    ["inventory.generateAddStockRequest"],
  ),
  approveReturnArrivalRequest: flag(
    "Approve Reverse Arrival",
    "Allows approving returns to suppliers, which takes the goods out of stock. Needs Approve Stock Arrival.",
    needsApproveArrival,
  ),
  deleteManualArrivalEntry: flag(
    "Delete Manual Arrival Entry",
    "Allows deleting arrival entries made without a purchase order. Needs Approve Stock Arrival.",
    needsApproveArrival,
  ),
  viewPendingArrivalPurchaseOrder: flag(
    "View Pending Arrival POs",
    "Shows purchase orders whose goods have not fully arrived yet. Needs inventory page access.",
    needsInventory,
  ),
  uploadArrivalFromPO: flag(
    "Upload Stock Arrival From PO",
    "Allows recording an arrival against a purchase order, taking its lines and rates from the order. Needs inventory page access, Create Stock Arrival Entry and View Pending Arrival POs.",
    ["inventory.viewInventory", "inventory.generateAddStockRequest", "inventory.viewPendingArrivalPurchaseOrder"],
  ),
  transferStock: flag(
    "Transfer Stock",
    "Allows instant stock transfers between locations the user manages. The source and destination must both fall under the user's manageGodown/Room/Rack scopes.",
    needsInventory,
  ),
  physicalAdjustment: flag(
    "Physical Stock Entry",
    "Allows correcting stock after a physical count by entering the difference at a rack. Needs inventory page access.",
    needsInventory,
  ),
  convertStock: flag(
    "Convert Stock",
    "Allows converting stock of one product code into another, such as repacking or assembly. Needs inventory page access.",
    needsInventory,
  ),
  manageGodown: flag(
    "Manage Stock in Godowns",
    "Allows stock operations in the godowns listed in the Godown Stock Scope. Needs inventory page access.",
    needsInventory,
  ),
  manageGodownScope: scope(
    "Godown Stock Scope",
    "Lists which godowns this user can perform stock operations in. ['all'] grants firm-wide stock rights.",
    ["inventory.manageGodown"],
  ),
  manageRoom: flag("Manage Stock in Rooms", "Allows stock operations in the rooms listed in the Room Stock Scope. Needs Manage Stock in Godowns.", [
    "inventory.manageGodown",
  ]),
  manageRoomScope: scope(
    "Room Stock Scope",
    "Lists which rooms this user can perform stock operations in. Must sit under a godown the user can also manage.",
    ["inventory.manageRoom"],
  ),
  manageRack: flag("Manage Stock in Racks", "Allows stock operations in the racks listed in the Rack Stock Scope. Needs Manage Stock in Rooms.", [
    "inventory.manageRoom",
  ]),
  manageRackScope: scope(
    "Rack Stock Scope",
    "Lists which racks this user can perform stock operations in. Must sit under a room the user can also manage.",
    ["inventory.manageRack"],
  ),
  crudGodown: flag(
    "CRUD Godowns",
    "Allows creating, renaming, and deleting godowns (warehouses). Editing a godown's own details still requires admin or a scope of 'all'. Needs inventory page access.",
    needsInventory,
  ),
  crudGodownScope: scope(
    "Godown CRUD Scope",
    "Restricts which godowns this user can CRUD rooms inside of. Accepts ['all'], specific godown IDs, or ['parent:<id>'] entries. Only takes effect when CRUD Godowns is ON.",
    ["inventory.crudGodown"],
  ),
  crudRoom: flag(
    "CRUD Rooms",
    "Allows creating, renaming, and deleting rooms within the scoped godowns. Also implicitly permits rack CRUD within those rooms.",
    ["inventory.crudGodown"],
  ),
  crudRoomScope: scope(
    "Room CRUD Scope",
    "Restricts which rooms this user can CRUD racks inside of. Same value format as other scope fields. Only takes effect when CRUD Rooms is ON.",
    ["inventory.crudRoom"],
  ),
  showFutureStock: flag(
    "View Future Stock Columns",
    "Shows expected stock: goods ordered from suppliers and goods promised to customers. Needs inventory page access.",
    needsInventory,
  ),
  viewAssemblyCost: flag(
    "View Assembly Costs",
    "Shows bills of materials and the computed cost of assembled product codes. Needs inventory page access.",
    needsInventory,
  ),
  manageAssemblyCost: flag("Manage Assembly Costs", "Allows creating, changing and deleting bills of materials. Needs View Assembly Costs.", [
    "inventory.viewAssemblyCost",
  ]),
  sendArrivalReceiptToSupplier: flag(
    "Send Arrival Receipt to Supplier",
    "Allows mailing the receipt of an approved arrival to the supplier. Needs Approve Stock Arrival.",
    needsApproveArrival,
  ),
} as const;
