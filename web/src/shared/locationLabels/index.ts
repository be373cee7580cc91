// Stand-in for the location label dialog: it lists the chosen places until the dialog that
// draws and saves their QR labels takes its place.
import { createElement } from "react";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";

export type LabelLocation = { _id: string; name: string; locationType: "godown" | "room" | "rack"; parentName?: string };

function LabelList({ locations, res }: { locations: LabelLocation[]; res: ModalResolve }) {
  return createElement(
    "div",
    { className: "flex flex-col gap-3 p-6" },
    createElement("h2", { className: "text-xl font-semibold" }, "Generate QR Code"),
    createElement(
      "ul",
      { className: "text-sm" },
      locations.map((location) => createElement("li", { key: location._id }, location.name)),
    ),
    createElement("div", { className: "flex justify-end" }, createElement(Button, { variant: "secondary", onPress: () => res() }, "Close")),
  );
}

/** Opens the label dialog for one or more places. */
export async function openQrLabelModal(locations: LabelLocation[]): Promise<void> {
  await showModalImperative((res) => createElement(LabelList, { locations, res }), { size: "sm" });
}
