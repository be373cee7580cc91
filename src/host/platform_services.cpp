/*
 * Gives the builder a new instance of every platform service and passes ownership along with it.
 * The order of the calls is the registration order, in which init later runs, so moving a line
 * changes the start-up sequence.
 */
#include "platform_services.h"

#include "services/clipboard/clipboard_service.h"
#include "services/dialog/dialog_service.h"
#include "services/fs/fs_service.h"
#include "services/menu/menu_service.h"
#include "services/notification/notification_service.h"
#include "services/opener/opener_service.h"
#include "services/process/process_service.h"
#include "services/shell/shell_service.h"
#include "services/store/store_service.h"
#include "services/updater/updater_service.h"
#include "services/window/window_service.h"

namespace vornhal::host {

void register_platform_services(framework::Builder& builder) {
  // The framework's window and menu areas, ahead of the platform services.
  builder.service(std::make_unique<services::WindowService>());
  builder.service(std::make_unique<services::MenuService>());
  // The chained calls take effect from top to bottom, just like separate statements. A new service
  // goes at the place where its init should run relative to the others.
  builder.service(std::make_unique<services::ClipboardService>())
      .service(std::make_unique<services::OpenerService>())
      .service(std::make_unique<services::FsService>())
      .service(std::make_unique<services::DialogService>())
      .service(std::make_unique<services::ShellService>())
      .service(std::make_unique<services::StoreService>())
      .service(std::make_unique<services::NotificationService>())
      .service(std::make_unique<services::UpdaterService>())
      .service(std::make_unique<services::ProcessService>());
}

}  // namespace vornhal::host
