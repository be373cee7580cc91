import { hasPermission } from "@vornhal/model/permissions";
import { useNavigate } from "react-router-dom";
import { PageShell } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { DataTable } from "@/shared/table";
import { enquiryColumns } from "./enquiryColumns";
import { BANK_PAGE_SIZE } from "./enquiryBankRequests";
import { EnquiryBankMenu } from "./EnquiryBankMenu";
import { EnquiryQuickFilters } from "./EnquiryQuickFilters";
import { openAdvancedFilters, openManageFolders, openOfferSend, openQuotationSearch } from "./openBankModals";
import { useDefaultStatusOnOpen } from "./useDefaultStatusOnOpen";
import { useEnquiryBankList } from "./useEnquiryBankList";
import { useEnquiryQuery } from "./useEnquiryQuery";
import { openEnquiryQuickView } from "../shared/form/lineModalRegistry";

/** The Enquiry Bank: every enquiry, 20 a page, under a filter kept in the address. */
export default function EnquiryBankPage() {
  const navigate = useNavigate();
  const { query, hasQueryParam, setQuery, replaceQuery } = useEnquiryQuery();
  const ready = useDefaultStatusOnOpen(query, hasQueryParam, replaceQuery);
  const list = useEnquiryBankList(query, ready);
  const maySend = hasPermission(usePerm(), "enquiry.sendOffer");
  const queued = query.queued === true;
  const toggleQueued = () => setQuery({ queued: queued ? undefined : true });

  const sendMail = async (id: string) => {
    await openOfferSend(id);
    list.refresh();
  };
  const columns = enquiryColumns({ refresh: list.refresh, sendMail: queued && maySend ? (row) => void sendMail(row._id) : undefined });

  const searchQuotation = async () => {
    const chosen = await openQuotationSearch();
    if (chosen) navigate(chosen.type === "order" ? `/enquiry/orders/${chosen.id}` : `/enquiry/view/${chosen.id}`);
  };
  const advancedSearch = async () => {
    const next = await openAdvancedFilters(query);
    if (next) replaceQuery(next);
  };

  return (
    <PageShell
      title="Enquiry Bank"
      actions={
        <EnquiryBankMenu
          queued={queued}
          queuedCount={list.queuedCount}
          onAdvancedSearch={() => void advancedSearch()}
          onQuotationSearch={() => void searchQuotation()}
          onManageFolders={() => void openManageFolders()}
          onToggleQueued={toggleQueued}
          onFollowUp={() => navigate("/enquiry/follow-up")}
        />
      }
    >
      <div className="flex flex-col gap-4">
        <EnquiryQuickFilters query={query} setQuery={setQuery} queuedCount={list.queuedCount} />
        <DataTable
          id="enquiry-table"
          columns={columns}
          data={list.rows}
          keyExtractor={(row) => row._id}
          isLoading={list.isLoading}
          emptyMessage="No Enquiries to show"
          rowNumberColor={(row) => row.colorOfEnquiryFolder || undefined}
          onRowClick={(row) => openEnquiryQuickView(row._id)}
          pagination={{ currentPage: list.page, totalPages: list.totalPages, onPageChange: list.changePage, pageSize: BANK_PAGE_SIZE }}
        />
      </div>
    </PageShell>
  );
}
