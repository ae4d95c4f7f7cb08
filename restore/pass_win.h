#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "restore/entry.h"

// Show state, size, location, show state; never waits for the window's thread.
void RestoreOneWindow(HWND window, const Geometry& geometry);

// Puts back every window an entry names, in the entries' order; returns the report text.
std::string RestorePass(const std::vector<std::string>& entries);
