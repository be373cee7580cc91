// "store": small key-value JSON files in the per-user application data folder.
// A store is loaded by file name and then addressed by its handle number.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "framework/service.h"
#include "services/common/page_scripts.h"

namespace vornhal::services {

class StoreService final : public framework::Service {
 public:
  // folder: where the files live; empty means $XDG_DATA_HOME/<identifier>, set in init.
  explicit StoreService(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  std::string name() const override { return "store"; }
  std::vector<std::string> page_scripts() const override { return {std::string(page_scripts::store)}; }
  void init(framework::App& app) override;
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

  nlohmann::json run(const framework::ServiceCall& call);

 private:
  struct Store {
    std::filesystem::path file;
    nlohmann::json defaults = nlohmann::json::object();
    nlohmann::json entries = nlohmann::json::object();
    bool auto_save = true;
  };

  std::filesystem::path file_for(const std::string& name) const;
  std::shared_ptr<Store> store_of(const framework::ServiceCall& call);
  static void load_file(Store& store);
  static void save_file(const Store& store);
  nlohmann::json load(const framework::ServiceCall& call);

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::uint32_t next_handle_ = 1;
  std::map<std::uint32_t, std::shared_ptr<Store>> handles_;
  std::map<std::filesystem::path, std::uint32_t> handle_by_file_;
};

}  // namespace vornhal::services
