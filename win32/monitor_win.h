#pragma once
// Where windows can be seen: the monitors present now.
#include <windows.h>

// Whether the window, moved to (x, y) with its size kept, would lie at least partly on a present
// monitor.
bool WindowOnAMonitorAt(HWND window, int x, int y);
