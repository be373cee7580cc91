import { useEffect, useState } from "react";
import { fetchProductUnitOption, type PickerOption } from "@/shared/pickers";

/** The allowed units of a code, named; a unit that cannot be read shows its identifier. */
export function useUnitOptions(unitIds: readonly string[]): PickerOption[] {
  const [options, setOptions] = useState<PickerOption[]>([]);
  const joined = unitIds.join(",");
  useEffect(() => {
    let active = true;
    const ids = joined ? joined.split(",") : [];
    void Promise.all(ids.map(async (id) => (await fetchProductUnitOption(id)) ?? { label: id, value: id })).then(
      (named) => active && setOptions(named),
    );
    return () => {
      active = false;
    };
  }, [joined]);
  return options;
}
