import { signInAs } from "../../support/sign-in.mjs";
import { buildClientWithFixturePage, serveBuildToPage } from "../shared/fixtureBuild.mjs";

/** A copy of the client whose Utilities page shows the manufacturers and units managers. */
export const buildMasterPieces = () =>
  buildClientWithFixturePage({
    pageModule: "@/pages/data-entry/utilities/UtilitiesPage",
    fixtureFile: "../../master-records/fixtures/MasterPiecesFixturePage.tsx",
  });

/** Signs in as the administrator and opens the fixture page once its lists have loaded. */
export async function openMasterPieces(fx, build) {
  const context = await fx.browser.newContext({ serviceWorkers: "block" });
  await signInAs(context, fx.url, "admin");
  const page = await context.newPage();
  await serveBuildToPage(page, fx.url, build.outDir);
  await page.goto(fx.url + "/data-entry/utilities");
  await page.locator("#makes-table, [data-table-id='makes-table']").getByRole("cell", { name: "Tata Steel", exact: true }).waitFor();
  return { context, page };
}
