#pragma once
// The program's one event handler, which routes each message of the dialog to the configurator or
// the tray agent, and the modal run of the configurator with it.

struct Configurator;

// Runs a built configurator modally with the program's event handler until its dialog is
// destroyed, then ends what it held.
void ConfiguratorRunBuilt(Configurator& configurator);
// Build and run: the whole life of the configurator.
void ConfiguratorRun();
