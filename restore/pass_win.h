#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "restore/entry.h"
#include "restore/report.h"

// Show state, size, location, show state; never waits for the window's thread.
void RestoreOneWindow(HWND window, const Geometry& geometry);

// Puts back every window an entry names, in the entries' order; returns what it did.
RestoreReport RestorePass(const std::vector<std::string>& entries);
