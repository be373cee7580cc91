// ESLint rule: money, dates, numbers and sizes are written only by the shared formatters.
// Outside the formatters' own folders it fails Intl's formatters, the toLocale… methods
// and rupees built by hand ("₹" followed by a toFixed amount).
import path from "node:path";

const LOCALE_METHODS = new Set(["toLocaleString", "toLocaleDateString", "toLocaleTimeString"]);
// These compare or split text; they write no value for the user to read.
const NON_FORMATTING_INTL = new Set(["Collator", "Segmenter"]);
const RUPEE_AT_END = /₹\s*$/;

function isInside(file, folder) {
  const relative = path.relative(folder, file);
  return !relative.startsWith("..") && !path.isAbsolute(relative);
}

function propertyName(member) {
  if (member.computed) return member.property.type === "Literal" ? String(member.property.value) : null;
  return member.property.type === "Identifier" ? member.property.name : null;
}

/** True when any call inside `node` is a call of `.toFixed`. */
function callsToFixed(node, sourceCode) {
  return /\.\s*toFixed\s*\(/.test(sourceCode.getText(node));
}

/** True when `node` is `Intl.X(…)` or `new Intl.X(…)` whose only use is `.resolvedOptions()`: a look at the settings, not a formatter. */
function onlyReadsSettings(intlMember) {
  const made = intlMember.parent;
  if (!made || (made.type !== "NewExpression" && made.type !== "CallExpression") || made.callee !== intlMember) return false;
  const use = made.parent;
  return use?.type === "MemberExpression" && use.object === made && propertyName(use) === "resolvedOptions";
}

function endsWithRupee(node) {
  if (node.type === "Literal" && typeof node.value === "string") return RUPEE_AT_END.test(node.value);
  if (node.type === "TemplateLiteral") return RUPEE_AT_END.test(node.quasis[node.quasis.length - 1].value.cooked ?? "");
  if (node.type === "BinaryExpression" && node.operator === "+") return endsWithRupee(node.right);
  return false;
}

const HAND_MADE_MONEY = 'Rupees built by hand: use a rupee formatter of "@/shared/format" (Indian grouping).';

/**
 * `srcRoot` is the web client's src folder; `formatHomes` the folders (absolute) where the
 * formatters live and may use Intl and toLocale….
 */
export function createFormatThroughSharedRule(srcRoot, formatHomes) {
  return {
    meta: {
      type: "problem",
      docs: { description: 'Money, dates, numbers and sizes are written through "@/shared/format", never with Intl, toLocale… or "₹" and toFixed.' },
      schema: [],
    },
    create(context) {
      const file = context.filename;
      if (!isInside(file, srcRoot) || formatHomes.some((home) => isInside(file, home))) return {};
      const sourceCode = context.sourceCode;

      return {
        MemberExpression(node) {
          const name = propertyName(node);
          if (node.object.type === "Identifier" && node.object.name === "Intl") {
            if (NON_FORMATTING_INTL.has(name) || onlyReadsSettings(node)) return;
            context.report({ node, message: `Intl.${name ?? "…"} outside the formatters: use "@/shared/format".` });
            return;
          }
          if (LOCALE_METHODS.has(name) && node.parent?.type === "CallExpression" && node.parent.callee === node) {
            context.report({ node: node.property, message: `${name}() outside the formatters: use "@/shared/format".` });
          }
        },
        TemplateLiteral(node) {
          node.expressions.forEach((expression, index) => {
            if (RUPEE_AT_END.test(node.quasis[index].value.cooked ?? "") && callsToFixed(expression, sourceCode)) {
              context.report({ node: expression, message: HAND_MADE_MONEY });
            }
          });
        },
        BinaryExpression(node) {
          if (node.operator === "+" && endsWithRupee(node.left) && callsToFixed(node.right, sourceCode)) {
            context.report({ node: node.right, message: HAND_MADE_MONEY });
          }
        },
        JSXExpressionContainer(node) {
          const siblings = node.parent?.children ?? [];
          const before = siblings[siblings.indexOf(node) - 1];
          if (before?.type === "JSXText" && RUPEE_AT_END.test(before.value) && callsToFixed(node.expression, sourceCode)) {
            context.report({ node: node.expression, message: HAND_MADE_MONEY });
          }
        },
      };
    },
  };
}
