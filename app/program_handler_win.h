#pragma once
// The program's one event handler, which routes each message of the dialog to the configurator or
// the tray agent.
#include <windows.h>

#include <cstdint>

// A non-zero result suppresses the layer's default processing.
int32_t ProgramHandler(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
