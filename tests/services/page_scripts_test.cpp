// Each platform service brings its own page script, which binds the service's
// operations through the core bridge script's call helper.
#include <gtest/gtest.h>

#include <memory>

#include "services/clipboard/clipboard_service.h"
#include "services/dialog/dialog_service.h"
#include "services/fs/fs_service.h"
#include "services/notification/notification_service.h"
#include "services/opener/opener_service.h"
#include "services/process/process_service.h"
#include "services/shell/shell_service.h"
#include "services/store/store_service.h"
#include "services/updater/updater_service.h"

namespace vornhal::services {
namespace {

// Only name() and page_scripts() are called, so the services need no app, and the opener and shell
// no launcher.
TEST(PageScripts, EachServiceBindsItsOwnOperationsThroughTheCoreHelper) {
  std::vector<std::unique_ptr<framework::Service>> all;
  all.push_back(std::make_unique<ClipboardService>());
  all.push_back(std::make_unique<DialogService>());
  all.push_back(std::make_unique<FsService>());
  all.push_back(std::make_unique<NotificationService>());
  all.push_back(std::make_unique<OpenerService>());
  all.push_back(std::make_unique<ProcessService>());
  all.push_back(std::make_unique<ShellService>());
  all.push_back(std::make_unique<StoreService>());
  all.push_back(std::make_unique<UpdaterService>());
  for (const auto& service : all) {
    const auto scripts = service->page_scripts();
    // Fatal because scripts[0] is read next; a service without scripts therefore ends the whole
    // test.
    ASSERT_FALSE(scripts.empty()) << service->name();
    // The service's own name must be the operation prefix: a script copied from another service
    // would fail here.
    EXPECT_NE(scripts[0].find("api.core.operation('" + service->name() + "')"), std::string::npos) << scripts[0];
    // A direct invoke( would bypass the core helper, so the text must not occur at all in the
    // first script.
    EXPECT_EQ(scripts[0].find("invoke("), std::string::npos) << "a copy of the call helper in " << service->name();
  }
}

}  // namespace
}  // namespace vornhal::services
