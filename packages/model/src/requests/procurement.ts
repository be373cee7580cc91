/** The requests of purchasing: purchase orders and their arrivals, RFQs and their vendors, follow-ups and number peeks. */
export * from "./procurementShapes";
export * from "./purchaseOrders";
export * from "./sourcing";
export * from "./supplierFollowUps";
export * from "./enquiryThreads";
export * from "./stockPlaces";
export * from "./numberConfigs";
