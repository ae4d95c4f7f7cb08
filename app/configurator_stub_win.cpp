// Stand-in until the configurator is built: the program ends right after start-up.
#include "ui/configurator/configurator_win.h"

void ConfiguratorRun() {}
