#pragma once
#include <windows.h>

#include <cstdint>

// Builds the configurator, runs it modally until it is destroyed, then ends its fonts.
void ConfiguratorRun();

// The configurator's one event handler: routes each message to the part that handles it.
int32_t ConfiguratorHandler(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Save caption, changes-not-saved label and status light after the restore list changed.
void StateRefresh(HWND dialog);
