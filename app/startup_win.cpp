#include "app/startup_win.h"

#include "app/state.h"
#include "storage/paths.h"
#include "storage/storage_win.h"
#include "ui/configurator/configurator_win.h"

int MainOperation() {
  if (InstanceGuardRefuses()) return 0;
  const std::string folder = StorageFolderDerive();
  g_restoreListPath = RestoreListPathFor(folder, ExecutableBaseNameOfProcess());
  ConfiguratorRun();
  return 0;
}
