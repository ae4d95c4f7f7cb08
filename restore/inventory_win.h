#pragma once
// The live desktop: windows as the engine's plain code holds them, process names, the window
// inventory.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "restore/inventory.h"
#include "restore/window_win.h"

// A window as plain code and list items hold it, whole, and back.
uintptr_t WindowId(HWND window);
HWND WindowOf(uintptr_t id);

// File name of the process's main executable, blanks trimmed; empty when it cannot be read.
std::string ProcessExeName(DWORD processId);

// The name of the window's program, lower-cased: how lines and labels name a program.
std::string ProgramNameOfWindow(HWND window);

// Every visible program window, in EnumWindows order: what Scan shows, and what the matcher
// (match_win) searches for a list with an entry whose label names no program.
Inventory BuildInventory();
// The same, only the windows of programs whose tag starts with one of the tags: what the matcher
// searches for a click and for Update. No other window is asked for its title.
Inventory BuildInventoryOf(const std::vector<std::string>& programTags);
