import type { ModalResolve } from "@/core/modals";
import { createElement } from "react";
import {
  deliveryNoteNumberEditor,
  poNumberEditor,
  quotationNumberEditor,
  rfqNumberEditor,
  sampleDeliveryNumberEditor,
  type NumberEditorKind,
} from "./editorKinds";
import { NumberFormatEditor } from "./NumberFormatEditor";

type EditorBody = (props: { res: ModalResolve<void> }) => ReturnType<typeof NumberFormatEditor>;
const editorFor =
  (kind: NumberEditorKind): EditorBody =>
  ({ res }) =>
    createElement(NumberFormatEditor, { kind, res });

/** The five number editors, modal bodies for the personalisation screens (opened at size 2xl). */
export const QuotationNumberEditor = editorFor(quotationNumberEditor);
export const RfqNumberEditor = editorFor(rfqNumberEditor);
export const PoNumberEditor = editorFor(poNumberEditor);
export const SampleDeliveryNumberEditor = editorFor(sampleDeliveryNumberEditor);
export const DeliveryNoteNumberEditor = editorFor(deliveryNoteNumberEditor);
