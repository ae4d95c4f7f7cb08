#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "restore/entry.h"
#include "restore/report.h"

// Show state, size, location, show state, queued to the window's thread. Only a maximised or
// minimised window is waited for, at most kOtherProgramWaitMs, between the placing and the last show.
void RestoreOneWindow(HWND window, const Geometry& geometry);

// Puts back every window an entry names, in the entries' order; returns what it did.
RestoreReport RestorePass(const std::vector<std::string>& entries);
