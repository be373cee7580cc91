// Build-time generator of the application context.
//
// Reads config/ (configuration, capabilities, icon), the bridge scripts and the
// web build, and writes into the output folder:
//   context_blob.bin   every embedded byte (compressed assets, texts, icon, scripts)
//   context_blob.cpp   pulls the blob in with an assembler .incbin
//   app_context.cpp    the asset table, build_app_context and create_app_context
// and a depfile naming every input, so the build re-runs it when any of them
// (or any folder of the web build) changes.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "blob.h"
#include "framework/app_config.h"
#include "framework/assets/asset_table.h"
#include "framework/assets/brotli_codec.h"
#include "framework/assets/perfect_hash.h"
#include "framework/assets/siphash.h"
#include "framework/security/capability.h"
#include "inputs.h"

namespace fs = std::filesystem;
using namespace vornhal;
using tools::Slice;

namespace {

struct Options {
  fs::path config_dir, dist_dir, bridge_dir, out_dir, pubkey_file, depfile;
  std::map<std::string, std::string> settings;
};

Options parse_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--config")
      o.config_dir = next();
    else if (arg == "--dist")
      o.dist_dir = next();
    else if (arg == "--bridge")
      o.bridge_dir = next();
    else if (arg == "--out")
      o.out_dir = next();
    else if (arg == "--pubkey-file")
      o.pubkey_file = next();
    else if (arg == "--depfile")
      o.depfile = next();
    else if (arg == "--set") {
      const std::string kv = next();
      const auto eq = kv.find('=');
      if (eq == std::string::npos) throw std::runtime_error("--set needs NAME=VALUE");
      o.settings[kv.substr(0, eq)] = kv.substr(eq + 1);
    } else {
      throw std::runtime_error("unknown argument " + arg);
    }
  }
  if (o.config_dir.empty() || o.dist_dir.empty() || o.bridge_dir.empty() || o.out_dir.empty() || o.pubkey_file.empty())
    throw std::runtime_error(
        "usage: vornhal_context_gen --config DIR --dist DIR --bridge DIR --out DIR "
        "--pubkey-file FILE [--depfile FILE] [--set NAME=VALUE]...");
  return o;
}

std::string slice_expr(const Slice& s) {
  return "slice(" + std::to_string(s.offset) + "u, " + std::to_string(s.length) + "u)";
}

// Always writes, so every output is newer than the inputs that made it.
void write_file(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string depfile_escape(const fs::path& p) {
  std::string out;
  for (char c : p.string()) {
    if (c == ' ' || c == '#') out.push_back('\\');
    if (c == '$') out.push_back('$');
    out.push_back(c);
  }
  return out;
}

std::vector<std::string> compress_all(const std::vector<tools::DistFile>& files, std::vector<std::string>& raw) {
  raw.resize(files.size());
  std::vector<std::string> compressed(files.size());
  const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::atomic<std::size_t> next{0};
  std::vector<std::future<void>> jobs;
  for (unsigned w = 0; w < workers; ++w)
    jobs.push_back(std::async(std::launch::async, [&] {
      for (std::size_t i; (i = next++) < files.size();) {
        raw[i] = tools::read_file(files[i].path);
        // A window no larger than the file keeps the encoder's tables small for small files.
        int window = 10;
        while (window < 22 && (std::size_t{1} << window) < raw[i].size()) ++window;
        compressed[i] = framework::brotli_compress(raw[i], 9, window);
      }
    }));
  for (auto& j : jobs) j.get();
  return compressed;
}

}  // namespace

int main(int argc, char** argv) try {
  const Options opt = parse_options(argc, argv);
  std::vector<fs::path> inputs;
  fs::create_directories(opt.out_dir);

  // Configuration, with the build settings put in.
  std::map<std::string, std::string> settings = opt.settings;
  settings["VORNHAL_UPDATER_PUBKEY"] = tools::base64(tools::read_file(opt.pubkey_file));
  inputs.push_back(fs::absolute(opt.pubkey_file));
  const fs::path config_file = opt.config_dir / "vornhal.json";
  inputs.push_back(fs::absolute(config_file));
  const nlohmann::json config_doc = tools::substitute(nlohmann::json::parse(tools::read_file(config_file)), settings);
  const framework::AppConfig config = framework::parse_app_config(config_doc);  // validates

  std::vector<nlohmann::json> capabilities;
  for (const auto& id : config.security.capabilities) {
    const fs::path file = opt.config_dir / "capabilities" / (id + ".json");
    inputs.push_back(fs::absolute(file));
    auto resolved = framework::resolve_capability_file(nlohmann::json::parse(tools::read_file(file)));
    if (resolved.identifier != id)
      throw std::runtime_error(file.string() + " declares \"" + resolved.identifier + "\", expected \"" + id + "\"");
    capabilities.push_back(framework::resolved_capability_to_json(resolved));
  }

  const fs::path icon_file = opt.config_dir / "icons" / "32x32.rgba";
  inputs.push_back(fs::absolute(icon_file));
  const std::string icon = tools::read_file(icon_file);
  if (icon.size() != 32 * 32 * 4) throw std::runtime_error(icon_file.string() + " must hold 4096 bytes (32 x 32 RGBA)");

  const auto scripts = tools::bridge_script_files(opt.bridge_dir);
  // The core bridge script; each service brings its own page script.
  if (scripts.empty()) throw std::runtime_error("no bridge script in " + opt.bridge_dir.string());
  inputs.insert(inputs.end(), scripts.begin(), scripts.end());

  // The web build.
  std::vector<fs::path> folders;
  const auto files = tools::walk_dist(opt.dist_dir, folders);
  std::vector<std::string> raw;
  const auto compressed = compress_all(files, raw);

  std::vector<std::string_view> keys;
  for (const auto& f : files) keys.push_back(f.key);
  std::uint64_t seed = 0x766f726e68616cULL;
  for (const auto& k : keys) seed = framework::siphash13_128(seed, 0, k).low;
  const framework::PerfectHashLayout layout = framework::build_perfect_hash(keys, seed);

  tools::Blob blob;
  std::ostringstream entries, hashes, displacements, script_list, capability_list;
  for (const auto& d : layout.displacements) displacements << "      {" << d.d1 << "u, " << d.d2 << "u},\n";
  for (std::size_t slot = 0; slot < layout.slot_to_key.size(); ++slot) {
    const std::size_t i = layout.slot_to_key[slot];
    const Slice key = blob.append(files[i].key);
    const Slice data = blob.append(compressed[i]);
    entries << "      {" << key.offset << "u, " << key.length << "u, " << data.offset << "u, " << data.length
            << "u},\n";
  }
  std::size_t hash_count = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!files[i].key.ends_with(".js")) continue;
    const Slice text = blob.append(framework::script_hash_text(raw[i]));
    hashes << "      {" << text.offset << "u, " << text.length << "u},\n";
    ++hash_count;
  }
  const Slice icon_slice = blob.append(icon);
  for (const auto& s : scripts)
    script_list << "  c.bridge_scripts.emplace_back(" << slice_expr(blob.append(tools::read_file(s))) << ");\n";
  const Slice config_slice = blob.append(config_doc.dump());
  for (const auto& cap : capabilities)
    capability_list << "  c.capabilities.push_back(resolved_capability_from_json(nlohmann::json::parse("
                    << slice_expr(blob.append(cap.dump())) << ")));\n";

  const fs::path blob_path = fs::absolute(opt.out_dir / "context_blob.bin");
  write_file(blob_path, blob.data());
  write_file(opt.out_dir / "context_blob.cpp",
             "// Generated by vornhal_context_gen: the embedded bytes, pulled in by the assembler.\n"
             "__asm__(\".section .rodata.vornhal_context_blob,\\\"a\\\",@progbits\\n\"\n"
             "        \".global vornhal_context_blob\\n\"\n"
             "        \".type vornhal_context_blob, @object\\n\"\n"
             "        \".balign 16\\n\"\n"
             "        \"vornhal_context_blob:\\n\"\n"
             "        \".incbin \\\"" +
                 blob_path.string() +
                 "\\\"\\n\"\n"
                 "        \".byte 0\\n\"\n"
                 "        \".size vornhal_context_blob, . - vornhal_context_blob\\n\"\n"
                 "        \".previous\\n\");\n"
                 "// " +
                 std::to_string(blob.data().size()) + " bytes\n");

  std::ostringstream src;
  src << "// Generated by vornhal_context_gen from config/ and the web build. Do not edit.\n"
         "#include <array>\n#include <cstdint>\n#include <string_view>\n#include <vector>\n\n#include "
         "<nlohmann/json.hpp>\n\n"
         "#include \"framework/generated_context.h\"\n\n"
         "extern \"C\" const char vornhal_context_blob[];\n\n"
         "namespace vornhal::generated {\nnamespace {\nusing namespace vornhal::framework;\n\n"
         "std::string_view slice(std::size_t offset, std::size_t length) {\n"
         "  return std::string_view(vornhal_context_blob + offset, length);\n}\n\n"
         "// Offsets into the blob: (key, data) of each asset, text of each script hash.\n"
         "struct RawAsset {\n  std::uint64_t key_offset, key_length, data_offset, data_length;\n};\n"
         "struct RawText {\n  std::uint64_t offset, length;\n};\n\n}  // namespace\n\n"
         "const EmbeddedAssetTable& embedded_asset_table() {\n"
      << "  static const std::array<Displacement, " << layout.displacements.size() << "> displacements{{\n"
      << displacements.str() << "  }};\n"
      << "  static constexpr std::array<RawAsset, " << files.size() << "> raw_entries{{\n"
      << entries.str() << "  }};\n"
      << "  static constexpr std::array<RawText, " << hash_count << "> raw_hashes{{\n"
      << hashes.str() << "  }};\n"
      << "  static const std::vector<AssetEntry> entries = [] {\n"
         "    std::vector<AssetEntry> out;\n"
         "    for (const auto& r : raw_entries)\n"
         "      out.push_back({slice(r.key_offset, r.key_length), slice(r.data_offset, r.data_length)});\n"
         "    return out;\n  }();\n"
      << "  static const std::vector<HashEntry> script_hashes = [] {\n"
         "    std::vector<HashEntry> out;\n"
         "    for (const auto& r : raw_hashes) out.push_back({HashKind::Script, slice(r.offset, r.length)});\n"
         "    return out;\n  }();\n"
      << "  static const EmbeddedAssetTable table{0x" << std::hex << layout.hash_key << std::dec
      << "ULL, displacements, entries, script_hashes, {}, {}};\n  return table;\n}\n\n"
         "ApplicationContext build_app_context(const EmbeddedAssetTable& assets) {\n"
         "  ApplicationContext c;\n"
      << "  c.config = parse_app_config(nlohmann::json::parse(" << slice_expr(config_slice) << "));\n"
      << capability_list.str() << "  c.assets = &assets;\n"
      << "  const std::string_view icon = " << slice_expr(icon_slice) << ";\n"
      << "  c.default_window_icon = RgbaImage{32, 32, std::vector<std::uint8_t>(icon.begin(), icon.end())};\n"
      << script_list.str() << "  return c;\n}\n\n"
      << "ApplicationContext create_app_context(const EmbeddedAssetTable& assets) {\n"
         "  return build_app_context(assets);\n}\n\n}  // namespace vornhal::generated\n";
  write_file(opt.out_dir / "app_context.cpp", src.str());

  if (!opt.depfile.empty()) {
    std::ostringstream dep;
    dep << depfile_escape(fs::absolute(opt.out_dir / "app_context.cpp")) << ":";
    for (const auto& p : inputs) dep << " \\\n  " << depfile_escape(p);
    for (const auto& p : folders) dep << " \\\n  " << depfile_escape(p);
    for (const auto& f : files) dep << " \\\n  " << depfile_escape(f.path);
    dep << "\n";
    std::ofstream out(opt.depfile, std::ios::trunc);
    out << dep.str();
  }
  std::printf("vornhal_context_gen: %zu assets, %zu script hashes, %zu-byte blob\n", files.size(), hash_count,
              blob.data().size());
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "vornhal_context_gen: %s\n", e.what());
  return 1;
}
