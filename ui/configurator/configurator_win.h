#pragma once
#include <windows.h>

#include <cstdint>

struct Font;

// The configurator once built: its dialog, and the fonts it holds until the dialog has gone.
struct Configurator {
  HWND dialog = nullptr;
  Font* fonts[3] = {};
};

// Creates the dialog with all its controls and fonts and scans the full list; not yet shown.
Configurator ConfiguratorBuild();
// Runs a built configurator modally until it is destroyed, then ends its fonts.
void ConfiguratorRunBuilt(Configurator& configurator);
// Both of the above: the whole life of the configurator.
void ConfiguratorRun();

// The configurator's one event handler: routes each message to the part that handles it.
int32_t ConfiguratorHandler(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Save caption, changes-not-saved label and status light after the restore list changed.
void StateRefresh(HWND dialog);
