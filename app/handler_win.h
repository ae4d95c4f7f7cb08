#pragma once
#include <windows.h>

#include <cstdint>

struct Configurator;

// The program's one event handler: routes each message of the dialog to the configurator or the
// tray agent. A non-zero result suppresses the layer's default processing.
int32_t ProgramHandler(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs a built configurator modally with that handler until its dialog is destroyed, then ends
// what it held.
void ConfiguratorRunBuilt(Configurator& configurator);
// Build and run: the whole life of the configurator.
void ConfiguratorRun();
