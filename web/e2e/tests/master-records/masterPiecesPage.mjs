import { fixturePagePerFile } from "../shared/fixtureBuild.mjs";

/**
 * For the test file that calls this: a copy of the client whose Utilities page shows the
 * manufacturers and units managers, and `open()`, signed in as the administrator, once its lists have loaded.
 */
export const masterPiecesPerFile = (fx) =>
  fixturePagePerFile(fx, {
    fixtureFile: "../../master-records/fixtures/MasterPiecesFixturePage.tsx",
    ready: (page) => page.locator("#makes-table, [data-table-id='makes-table']").getByRole("cell", { name: "Tata Steel", exact: true }).waitFor(),
  });
