// "fs": files and folders within the scopes the permission check passes with
// each call; files opened for writing stay open under a handle number.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "framework/service.h"
#include "services/common/page_scripts.h"

namespace vornhal::services {

class FsService final : public framework::Service {
 public:
  std::string name() const override { return "fs"; }
  std::vector<std::string> page_scripts() const override { return {std::string(page_scripts::fs)}; }
  void init(framework::App& app) override { app_ = &app; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

  // The operation itself (what handle runs on the task runtime); public for tests.
  nlohmann::json run(const framework::ServiceCall& call);

 private:
  std::filesystem::path scoped_path(const framework::ServiceCall& call, const std::string& key) const;
  nlohmann::json open(const framework::ServiceCall& call, bool create_only);
  nlohmann::json write_to_handle(const framework::ServiceCall& call);
  nlohmann::json truncate_handle(const framework::ServiceCall& call);
  nlohmann::json close_handle(const framework::ServiceCall& call);
  std::shared_ptr<std::FILE> handle_of(const framework::ServiceCall& call);

  framework::App* app_ = nullptr;
  std::mutex mutex_;
  std::uint32_t next_handle_ = 1;
  std::map<std::uint32_t, std::shared_ptr<std::FILE>> handles_;
};

}  // namespace vornhal::services
