import { flag } from "../catalogueEntries";

export const databasePermissions = {
  viewCustomerList: flag(
    "View Customers",
    "Opens the customer list and customer details. Every other customer and contact person permission builds on it.",
  ),
  addCustomer: flag("Add Customer", "Allows creating customers. Needs View Customers.", ["database.viewCustomerList"]),
  editCustomer: flag("Edit Customer", "Allows changing a customer's name, GST number, address and default terms. Needs View Customers.", [
    "database.viewCustomerList",
  ]),
  deleteCustomer: flag("Delete Customer", "Allows deleting customers that no enquiry, order or other record refers to. Needs View Customers.", [
    "database.viewCustomerList",
  ]),
  viewCPList: flag(
    "View Contact Persons",
    "Shows the contact persons of customers with their mail addresses and phone numbers. Needs View Customers.",
    ["database.viewCustomerList"],
  ),
  addCP: flag("Add Contact Person", "Allows adding contact persons to customers. Needs View Contact Persons.", ["database.viewCPList"]),
  editCP: flag("Edit Contact Person", "Allows changing the details of customer contact persons. Needs View Contact Persons.", [
    "database.viewCPList",
  ]),
  deleteCP: flag("Delete Contact Person", "Allows deleting contact persons that no enquiry or order refers to. Needs View Contact Persons.", [
    "database.viewCPList",
  ]),
  viewProductHeadList: flag(
    "View Product Heads",
    "Opens the list of product heads (product groupings with their units, makes, HSN code and tax rate). Product code permissions build on it.",
  ),
  addProductHead: flag("Add Product Head", "Allows creating product heads. Needs View Product Heads.", ["database.viewProductHeadList"]),
  editProductHead: flag(
    "Edit Product Head",
    "Allows changing product heads; a change of a shared HSN code or tax rate also reaches their product codes. Needs View Product Heads.",
    ["database.viewProductHeadList"],
  ),
  deleteProductHead: flag(
    "Delete Product Head",
    "Allows deleting product heads that no product code or document refers to. Needs View Product Heads.",
    ["database.viewProductHeadList"],
  ),
  viewProductCodeList: flag("View Product Codes", "Opens the list of product codes under the product heads. Needs View Product Heads.", [
    "database.viewProductHeadList",
  ]),
  addProductCode: flag("Add Product Code", "Allows creating product codes. Needs View Product Codes.", ["database.viewProductCodeList"]),
  editProductCode: flag("Edit Product Code", "Allows changing product codes. Needs View Product Codes.", ["database.viewProductCodeList"]),
  deleteProductCode: flag(
    "Delete Product Code",
    "Allows deleting product codes that no document or stock entry refers to. Needs View Product Codes.",
    ["database.viewProductCodeList"],
  ),
  viewSupplierList: flag(
    "View Suppliers",
    "Opens the supplier list, supplier details and their contact persons. Every other supplier permission builds on it.",
  ),
  addSupplier: flag("Add Supplier", "Allows creating suppliers and their contact persons. Needs View Suppliers.", ["database.viewSupplierList"]),
  editSupplier: flag("Edit Supplier", "Allows changing suppliers and their contact persons, makes and product categories. Needs View Suppliers.", [
    "database.viewSupplierList",
  ]),
  deleteSupplier: flag(
    "Delete Supplier",
    "Allows deleting suppliers that no sourcing event, purchase order or arrival refers to. Needs View Suppliers.",
    ["database.viewSupplierList"],
  ),
} as const;
