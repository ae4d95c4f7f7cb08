#pragma once
#include <windows.h>

#include <cstdint>

#include "dialogs/fonts_win.h"

// The configurator once built: its dialog, and the fonts it holds until the dialog has gone.
struct Configurator {
  HWND dialog = nullptr;
  FontShare fonts[3];
};

// Creates the dialog with all its controls and fonts and scans the full list; not yet shown.
Configurator ConfiguratorBuild();
// Ends its fonts once its dialog has gone.
void ConfiguratorEnd(Configurator& configurator);

// The configurator's rows of the program's event handler.
// WM_INITDIALOG: the language menu with its check mark, the dialog at its remembered place.
void ConfiguratorOnInit(HWND dialog);
// Every control's tooltip and the status light's, in the language in force.
void ConfiguratorSetTooltips(HWND dialog);
int32_t ConfiguratorOnSetCursor(HWND dialog, HWND over);
// Its controls and the About item of the language menu.
int32_t ConfiguratorOnCommand(HWND dialog, unsigned id);
// The marker, the check mark and every text of the dialog.
void ConfiguratorSwitchLanguage(HWND dialog, bool french);
// Every system command, before it is acted on: the dialog's place is remembered.
void ConfiguratorOnSystemCommand(HWND dialog);
// The agent is about to show the dialog again: its caption within reach, and a list whose file went
// while the agent ran shown as not saved.
void ConfiguratorOnReturn(HWND dialog);
void ConfiguratorOnDestroy();
