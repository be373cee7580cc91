/** What the delete of a product head or code asks, shows while it runs, and says afterwards. */
export const productDeleteTexts = (kindTitle: "Product Head" | "Product Code", name: string) => ({
  title: `Delete ${kindTitle}`,
  description: `Are you sure you want to delete ${name}? This action cannot be undone.`,
  dialog: { closeOnBackdropClick: false },
  loaderText: `Deleting ${kindTitle}...`,
  successText: `${kindTitle.charAt(0)}${kindTitle.slice(1).toLowerCase()} deleted successfully.`,
  fallbackText: `Failed to delete ${kindTitle.toLowerCase()}.`,
});
