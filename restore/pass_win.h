#pragma once
#include <windows.h>

#include <string>

#include "restore/entry.h"

// Show state, size, location, show state; never waits for the window's thread.
void RestoreOneWindow(HWND window, const Geometry& geometry);

// Applies every entry of the restore list (control 1008 of the dialog); returns the report text.
std::string RestorePass(HWND dialog);
