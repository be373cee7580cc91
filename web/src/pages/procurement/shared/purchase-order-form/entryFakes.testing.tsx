// The editors' fake for the entry form's page tests; kept apart from the fixtures, which import the form the fake stands in under.
import { fakeEditorsModule } from "@/features/editors/editorFakes.testing";

/** For `vi.mock("@/features/editors", …)`: as the shared fake, except that a description holding "BROKEN" fails to convert. */
export const fakeEditors = () => {
  const module = fakeEditorsModule();
  return {
    ...module,
    convertLineDescriptions: async (lines: Array<{ description: string }>) => {
      const broken = lines.findIndex((line) => line.description.includes("BROKEN"));
      if (broken >= 0) throw new module.LineDescriptionError(`Line ${broken + 1}: the description could not be converted.`);
      return module.convertLineDescriptions(lines);
    },
  };
};
