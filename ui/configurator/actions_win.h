#pragma once
// The configurator's own rows of the program's event handler: its controls, the language menu,
// its tooltips and cursor.
#include <windows.h>

#include <cstdint>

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
// The agent is about to show the dialog again: nothing picked in the full list, its caption
// within reach.
void ConfiguratorOnReturn(HWND dialog);
void ConfiguratorOnDestroy();
