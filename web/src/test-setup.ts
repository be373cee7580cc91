import "@testing-library/jest-dom/vitest";
import { configure } from "@testing-library/react";

// Test files run in parallel; on a busy 2-core machine a first render of the
// interface library can take seconds, so waiting queries get room to breathe.
configure({ asyncUtilTimeout: 5000 });
