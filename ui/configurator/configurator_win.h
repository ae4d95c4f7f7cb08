#pragma once
#include <windows.h>

#include "dialogs/event_handler_win.h"
#include "dialogs/fonts_win.h"

// The configurator once built: its dialog, and the fonts it holds until the dialog has gone.
struct Configurator {
  HWND dialog = nullptr;
  FontShare fonts[3];
};

// Creates the dialog with all its controls and fonts and scans the full list; not yet shown.
Configurator ConfiguratorBuild();
// Runs it modally, each of its dialog's messages answered by the handler, until the dialog is
// destroyed; then ends it.
void ConfiguratorRun(Configurator& configurator, EventHandler handler);
// Ends its fonts once its dialog has gone.
void ConfiguratorEnd(Configurator& configurator);