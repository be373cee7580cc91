export { GlobalModalProvider, MODAL_EXIT_MS } from "./GlobalModalProvider";
export { useModal } from "./modalStackContext";
export { showModalImperative, closeAllModals, closeAllModalsAndNavigate, isModalProviderMounted } from "./imperativeModals";
export { showPageAsModal, type PageImporter } from "./showPageAsModal";
export { showRoutedPageModal } from "./showRoutedPageModal";
export {
  registerPageModals,
  matchPageModal,
  pageModalRegistry,
  type PageModalRoute,
  type PageModalMatch,
} from "./pageModalRegistry";
export { CalculatorHotkey } from "./CalculatorHotkey";
export { registerCalculatorModal, type CalculatorModalComponent } from "./calculatorRegistry";
export type { ModalOptions, ModalRender, ModalResolve, ModalSize, ModalStackApi } from "./modalTypes";
export { CenteredLoader, type CenteredLoaderProps } from "./CenteredLoader";
