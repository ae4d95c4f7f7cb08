/*
 * Runs the program's start-up steps in order. The guard comes first, so a refused second copy
 * leaves before the paths are set or a dialog is built.
 */
#include "app/startup_win.h"

#include "app/guard_win.h"
#include "app/program_handler_win.h"
#include "storage/paths.h"
#include "storage/storage_win.h"
#include "ui/configurator/configurator_win.h"
#include "ui/texts_win.h"

int MainOperation() {
  if (InstanceGuardRefuses()) return 0;
  const std::string folder = StorageFolderDerive();
  RestoreListPathSet(RestoreListPathFor(folder, ExecutableBaseNameOfProcess()));
  LanguageLoad();
  Configurator configurator = ConfiguratorBuild();
  ConfiguratorRun(configurator, ProgramHandler);
  return 0;
}
