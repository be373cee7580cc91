import { mergeClassNames } from "@/core/theme/mergeClassNames";
import type { OnboardingStep } from "./onboardingForms";

const circle = (active: boolean) =>
  mergeClassNames(
    "flex h-8 w-8 items-center justify-center rounded-full text-sm font-semibold",
    active ? "bg-blue-600 text-white" : "bg-neutral-200 text-neutral-600 dark:bg-neutral-800 dark:text-neutral-300",
  );

export function StepIndicator({ step }: { step: OnboardingStep }) {
  return (
    <div className="mb-6 flex items-center justify-center gap-3" aria-label={`Step ${step === "details" ? 1 : 2} of 2`}>
      <span className={circle(step === "details")} aria-current={step === "details" ? "step" : undefined}>
        1
      </span>
      <span className="h-px w-12 bg-neutral-300 dark:bg-neutral-700" />
      <span className={circle(step === "password")} aria-current={step === "password" ? "step" : undefined}>
        2
      </span>
    </div>
  );
}
