import { Button, Tabs } from "@heroui/react";
import { X } from "lucide-react";
import { useState, type ReactNode } from "react";
import { BasicTab } from "./tabs/BasicTab";
import { DiscountTab } from "./tabs/DiscountTab";
import { FinanceTab } from "./tabs/FinanceTab";
import { GstTab } from "./tabs/GstTab";
import { MensurationTab } from "./tabs/MensurationTab";
import { NumberTab } from "./tabs/NumberTab";
import { UnitsTab } from "./tabs/UnitsTab";

export type CalculatorTabId = "basic" | "discount" | "gst" | "units" | "mensuration" | "finance" | "number";

export const CALCULATOR_TABS: { id: CalculatorTabId; label: string }[] = [
  { id: "basic", label: "Basic" },
  { id: "discount", label: "Discount" },
  { id: "gst", label: "GST" },
  { id: "units", label: "Units" },
  { id: "mensuration", label: "Mensuration" },
  { id: "finance", label: "Finance" },
  { id: "number", label: "Number" },
];

export interface CalculatorModalProps {
  /** The tab shown first; "basic" when not given. */
  initialTab?: CalculatorTabId;
  /** Closes the modal; without it (or `resolve`) no close button is shown. */
  onClose?: () => void;
  /** The modal stack's settle function; the calculator settles with nothing when closed. */
  resolve?: (value?: unknown) => void;
}

/**
 * The trade calculator: a desk calculator with memory and tape and six worksheets.
 * It is the body of a modal of size "xl"; everything is computed in the page.
 */
export default function CalculatorModal({ initialTab = "basic", onClose, resolve }: CalculatorModalProps) {
  const [tab, setTab] = useState<CalculatorTabId>(initialTab);
  const close = onClose ?? (resolve ? () => resolve() : undefined);

  const panels: Record<CalculatorTabId, ReactNode> = {
    basic: <BasicTab isActive={tab === "basic"} />,
    discount: <DiscountTab />,
    gst: <GstTab />,
    units: <UnitsTab />,
    mensuration: <MensurationTab />,
    finance: <FinanceTab />,
    number: <NumberTab />,
  };

  return (
    <div className="flex flex-col gap-4 p-2">
      <header className="flex items-center justify-between">
        <h2 className="text-xl font-semibold">Calculator</h2>
        {close && (
          <Button isIconOnly size="sm" variant="ghost" aria-label="Close calculator" onPress={close}>
            <X size={18} aria-hidden />
          </Button>
        )}
      </header>
      <Tabs selectedKey={tab} onSelectionChange={(key) => setTab(key as CalculatorTabId)}>
        <Tabs.ListContainer>
          <Tabs.List aria-label="Calculator tools">
            {CALCULATOR_TABS.map(({ id, label }) => (
              <Tabs.Tab key={id} id={id}>
                {label}
                <Tabs.Indicator />
              </Tabs.Tab>
            ))}
          </Tabs.List>
        </Tabs.ListContainer>
        {/* Every panel stays mounted so that inputs, memory and tape survive switching tabs. */}
        {CALCULATOR_TABS.map(({ id }) => (
          <Tabs.Panel key={id} id={id} shouldForceMount className="pt-4 data-[inert=true]:hidden">
            {panels[id]}
          </Tabs.Panel>
        ))}
      </Tabs>
    </div>
  );
}
