// Tests in a DOM get its matchers and the testing library (which also unmounts what a test drew);
// tests of plain code in Node import neither.
if (typeof document !== "undefined") {
  await import("@testing-library/jest-dom/vitest");
  const { configure } = await import("@testing-library/react");
  // Test files run in parallel; on a busy 2-core machine a first render of the
  // interface library can take seconds, so waiting queries get room to breathe.
  configure({ asyncUtilTimeout: 5000 });
}

export {};
