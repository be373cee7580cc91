export function App() {
  return <main id="app-root">Vornhal</main>;
}
