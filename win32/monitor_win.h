#pragma once
// Where windows can be seen: the monitors present now.
#include <windows.h>

// Whether the window, placed at the rectangle (screen coordinates), would show its caption bar where
// a mouse can take it: one present monitor holds the bar's whole height along at least part of its
// width. The bar is measured from the window's frame styles, whatever its state now. A window
// without a caption bar is asked the same of its whole rectangle.
bool CaptionOnAMonitorIn(HWND window, const RECT& placed);
// The same with the window moved to (x, y), its size kept.
bool CaptionOnAMonitorAt(HWND window, int x, int y);

// Whether the window is at least as wide and as tall as the work area of its monitor: the frame a
// maximised window shows. A window the user sized as large is the rare normal one that does too.
bool SizedAsItsMonitor(HWND window);
