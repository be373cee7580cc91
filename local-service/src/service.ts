import type { AddressInfo } from "node:net";
import type { ServiceConfig } from "./config.ts";
import { RecoveryCodes } from "./auth/recovery-codes.ts";
import { SessionRegistry } from "./auth/session-registry.ts";
import { SignInThrottle } from "./auth/sign-in-throttle.ts";
import { dropAllStoredBytes } from "./files/file-store.ts";
import { buildHttpServer } from "./http/http-server.ts";
import { OriginPolicy } from "./http/origin-policy.ts";
import type { Route } from "./http/router.ts";
import { MailOutbox } from "./mail/mail-outbox.ts";
import { authRoutes } from "./routes/auth-routes.ts";
import { aiRoutes } from "./routes/ai-routes.ts";
import { crashRoutes } from "./routes/crash-routes.ts";
import { firmRoutes } from "./routes/firm-routes.ts";
import { lookupRoutes } from "./routes/lookup-routes.ts";
import { notificationRoutes } from "./routes/notification-routes.ts";
import { onboardingRoutes } from "./routes/onboarding-routes.ts";
import { recordsRoutes } from "./routes/records-routes.ts";
import { enquiryDraftRoutes } from "./routes/sales/enquiry-draft-routes.ts";
import { enquiryProductRoutes } from "./routes/sales/enquiry-product-routes.ts";
import { recoveryRoutes } from "./routes/recovery-routes.ts";
import { restoreRoutes } from "./routes/restore-routes.ts";
import { versionRoutes } from "./routes/version-routes.ts";
import { whereUsedAndDeleteRoutes } from "./routes/where-used-routes.ts";
import { productsRoutes } from "./routes/master-records/products-routes.ts";
import { customersRoutes } from "./routes/master-records/customers-routes.ts";
import { suppliersRoutes } from "./routes/master-records/suppliers-routes.ts";
import { unitsMakesRoutes } from "./routes/master-records/units-makes-routes.ts";
import { attachmentsRoutes } from "./routes/master-records/attachments-routes.ts";
import { enquiryLifecycleRoutes } from "./routes/sales/enquiry-lifecycle-routes.ts";
import { enquiryAttachmentsRoutes } from "./routes/sales/enquiry-attachments-routes.ts";
import { enquiryNotesRoutes } from "./routes/sales/enquiry-notes-routes.ts";
import { enquiryChargesRoutes } from "./routes/sales/enquiry-charges-routes.ts";
import { enquiryPoRoutes } from "./routes/sales/enquiry-po-routes.ts";
import { orderConversionRoutes } from "./routes/sales/order-conversion-routes.ts";
import { enquiryFormRoutes } from "./routes/sales/enquiry-form-routes.ts";
import { enquiryDraftFormRoutes } from "./routes/sales/enquiry-draft-form-routes.ts";
import { enquiryBankRoutes } from "./routes/sales/enquiry-bank-routes.ts";
import { enquiryFolderRoutes } from "./routes/sales/enquiry-folder-routes.ts";
import { ratePredictionRoutes } from "./routes/sales/rate-prediction-routes.ts";
import { quotationDraftRoutes } from "./routes/sales/quotation-draft-routes.ts";
import { quotationQueueRoutes } from "./routes/sales/quotation-queue-routes.ts";
import { enquiryEditLogRoutes } from "./routes/sales/enquiry-edit-log-routes.ts";
import { sendHistoryRoutes } from "./routes/sales/send-history-routes.ts";
import { followUpRoutes } from "./routes/sales/followup-routes.ts";
import { followUpSendRoutes } from "./routes/sales/followup-send-routes.ts";
import { quotationQueueFileRoutes } from "./routes/sales/quotation-queue-file-routes.ts";
import { quotationSettingsRoutes } from "./routes/sales/quotation-settings-routes.ts";
import { emailRoutes } from "./routes/email-routes.ts";
import { productAnalyticsRoutes } from "./routes/sales/product-analytics-routes.ts";
import { assemblyCostComputeRoutes } from "./routes/sales/assembly-cost-routes.ts";
import { supplierComparisonRoutes } from "./routes/sales/supplier-comparison-routes.ts";
import { orderViewRoutes } from "./routes/sales/order-view-routes.ts";
import { orderListRoutes } from "./routes/orders/order-list-routes.ts";
import { deliveryDeskRoutes } from "./routes/dispatch/delivery-desk-routes.ts";
import { settingsRoutes } from "./routes/settings/index.ts";
import { warehouseRoutes } from "./routes/warehouse/warehouse-routes.ts";
import { procurementRoutes } from "./routes/procurement/procurement-routes.ts";
import { poArrivalLinesRoutes } from "./routes/inventory/po-arrival-lines-routes.ts";
import { staffQuotationRoutes } from "./routes/procurement/staff-quotation-routes.ts";
import { dispatchMailRoutes } from "./routes/dispatch/dispatch-mail-routes.ts";
import { deliveryEntryRoutes } from "./routes/dispatch/delivery-entry-routes.ts";
import { deliveryApprovalRoutes } from "./routes/dispatch/delivery-approval-routes.ts";
import { attachmentRequirementsRoutes } from "./routes/dispatch/attachment-requirements-route.ts";
import { arrivalReturnRoutes } from "./routes/inventory/arrival-return-routes.ts";
import { stockByProductCodeRoutes } from "./routes/inventory/stock-by-product-code-route.ts";
import { orderDocumentsRoutes } from "./routes/dispatch/order-documents-routes.ts";
import { orderNotesRoutes } from "./routes/dispatch/order-notes-routes.ts";
import { deliveryNoteReadRoutes } from "./routes/dispatch/delivery-note-reads.ts";
import type { ServiceContext } from "./service-context.ts";
import { SocketHub } from "./socket/socket-hub.ts";
import { RecordStore } from "./store/record-store.ts";
import { fileKind } from "./users/user-records.ts";
import { loadSeed, prepareSeed, type PreparedSeed } from "./store/seed-loader.ts";
import { FaultInjector } from "./test-controls/fault-injector.ts";

export interface RunningService {
  /** "http://127.0.0.1:<port>" */
  readonly url: string;
  readonly port: number;
  readonly context: ServiceContext;
  readonly seed: PreparedSeed;
  close(): Promise<void>;
}

/** Builds the stand-in service and starts listening on loopback. */
export async function startService(config: ServiceConfig): Promise<RunningService> {
  const seed = await prepareSeed(config.seedFile);
  // A file's id is all a download asks for besides a record listing it: none can be guessed.
  const store = new RecordStore(new Set([fileKind]));
  const sessions = new SessionRegistry(config.sessionIdleMs);
  const sockets = new SocketHub();
  const outbox = new MailOutbox(config.testControls);
  const recoveryCodes = new RecoveryCodes();
  const faults = new FaultInjector();
  const signInThrottle = new SignInThrottle(config.signInThrottle, config.signInClock);
  const context: ServiceContext = {
    config,
    store,
    sessions,
    sockets,
    origins: new OriginPolicy(config.desktopOrigin),
    outbox,
    recoveryCodes,
    faults,
    signInThrottle,
    reseed: async () => {
      for (const connection of sessions.clearAndList()) sockets.closeSession(connection, 4002, "Signed out");
      loadSeed(store, seed);
      dropAllStoredBytes(context);
      outbox.clear();
      recoveryCodes.clear();
      faults.clear();
      signInThrottle.clear();
    },
  };
  sockets.bind(context);
  loadSeed(store, seed);

  const routes: Route[] = [
    ...versionRoutes(context),
    ...authRoutes(context),
    ...recoveryRoutes(context),
    ...onboardingRoutes(context),
    ...firmRoutes(context),
    ...recordsRoutes(context),
    ...enquiryDraftRoutes(context),
    ...enquiryProductRoutes(context),
    ...lookupRoutes(context),
    ...whereUsedAndDeleteRoutes(context),
    ...aiRoutes(context),
    ...crashRoutes(context),
    ...notificationRoutes(context),
    ...restoreRoutes(context),
    ...customersRoutes(context),
    ...suppliersRoutes(context),
    ...productsRoutes(context),
    ...unitsMakesRoutes(context),
    ...attachmentsRoutes(context),
    ...enquiryLifecycleRoutes(context),
    ...enquiryPoRoutes(context),
    ...enquiryChargesRoutes(context),
    ...enquiryAttachmentsRoutes(context),
    ...enquiryNotesRoutes(context),
    ...orderConversionRoutes(context),
    ...enquiryFormRoutes(context),
    ...enquiryDraftFormRoutes(context),
    ...enquiryBankRoutes(context),
    ...enquiryFolderRoutes(context),
    ...ratePredictionRoutes(context),
    ...quotationDraftRoutes(context),
    ...quotationQueueRoutes(context),
    ...enquiryEditLogRoutes(context),
    ...sendHistoryRoutes(context),
    ...followUpRoutes(context),
    ...followUpSendRoutes(context),
    ...quotationQueueFileRoutes(context),
    ...quotationSettingsRoutes(context),
    ...emailRoutes(context),
    ...productAnalyticsRoutes(context),
    ...assemblyCostComputeRoutes(context),
    ...supplierComparisonRoutes(context),
    ...orderViewRoutes(context),
    ...orderListRoutes(context),
    ...deliveryDeskRoutes(context),
    ...settingsRoutes(context),
    ...warehouseRoutes(context),
    ...procurementRoutes(context),
    ...poArrivalLinesRoutes(context),
    ...staffQuotationRoutes(context),
    ...dispatchMailRoutes(context),
    ...deliveryEntryRoutes(context),
    ...deliveryApprovalRoutes(context),
    ...attachmentRequirementsRoutes(context),
    ...arrivalReturnRoutes(context),
    ...stockByProductCodeRoutes(context),
    ...orderDocumentsRoutes(context),
    ...orderNotesRoutes(context),
    ...deliveryNoteReadRoutes(context),
  ];
  const app = await buildHttpServer(context, routes);
  const server = app.server;
  server.on("upgrade", (req, socket, head) => sockets.handleUpgrade(req, socket, head));

  // A burst of connections (hundreds of sign-ins at once) waits in the kernel's queue while the
  // service is busy rather than overflowing Node's default of 511 and being dropped.
  await app.listen({ port: config.port, host: config.host, backlog: 2048 });
  const port = (server.address() as AddressInfo).port;
  context.origins.setListeningPort(port);

  return {
    url: `http://${config.host}:${port}`,
    port,
    context,
    seed,
    close: async () => {
      sockets.closeAll();
      await app.close();
      dropAllStoredBytes(context);
    },
  };
}
