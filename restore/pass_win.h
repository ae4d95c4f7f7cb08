#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "restore/entry.h"
#include "restore/report.h"

// Puts each window at its rectangle, in the state it shows: normal windows at once; minimised and
// maximised ones shown normal, placed and put back in their state, all at once (WalkWindows).
void RestoreWindows(const std::vector<std::pair<HWND, Geometry>>& placements);
// The same for one window.
void RestoreOneWindow(HWND window, const Geometry& geometry);

// Puts back every window an entry names; returns what it did.
RestoreReport RestorePass(const std::vector<std::string>& entries);
