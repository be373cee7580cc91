// Asset lookup (time per lookup) and serving (decompression throughput) over the
// embedded web build.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "framework/assets/asset_server.h"
#include "framework/generated_context.h"

namespace vf = vornhal::framework;

namespace {

const vf::EmbeddedAssetTable& table() { return vornhal::generated::embedded_asset_table(); }

void BM_AssetLookup(benchmark::State& state) {
  std::vector<std::string_view> keys;
  // Keys are gathered before the timed loop, so only the lookup itself is measured.
  for (const auto& e : table().entries) keys.push_back(e.key);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table().lookup(keys[i]));
    // Going round all the keys makes the result an average over the table instead of the cost of
    // one key.
    if (++i == keys.size()) i = 0;
  }
  state.SetLabel(std::to_string(keys.size()) + " keys");
}
BENCHMARK(BM_AssetLookup);

void BM_AssetLookupMissing(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(table().lookup("/human-resources/attendance"));
}
BENCHMARK(BM_AssetLookupMissing);

void serve(benchmark::State& state, std::string_view path) {
  // Built once outside the loop, so setting up the server is not part of the time per request.
  vf::AssetServer server(table());
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto r = server.serve(path);
    // Counts the body as served, so the throughput is in output bytes, not in the stored
    // compressed ones.
    bytes += r.body.size();
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.SetLabel(std::string(path));
}

void BM_ServeHostPage(benchmark::State& state) { serve(state, "/"); }
BENCHMARK(BM_ServeHostPage);

void BM_ServeLargestAsset(benchmark::State& state) {
  const auto& entries = table().entries;
  // Compares the stored, compressed sizes; the asset with the longest served body may be a
  // different one. The table must not be empty, as the result is dereferenced.
  const auto largest = std::max_element(entries.begin(), entries.end(),
                                        [](const auto& a, const auto& b) { return a.data.size() < b.data.size(); });
  serve(state, largest->key);
}
BENCHMARK(BM_ServeLargestAsset);

}  // namespace

BENCHMARK_MAIN();
