#pragma once
#include <windows.h>

#include <optional>
#include <vector>

#include "restore/geometry.h"

// Each window's normal rectangle, in the windows' order (minimised and maximised windows are shown
// normal for the reading and put back, all at once); none for a window that could not be read, gone
// or hung: no entry may be written then.
std::vector<std::optional<Geometry>> CaptureGeometries(const std::vector<HWND>& windows);

// The same for one window: false when no rectangle could be read.
bool CaptureGeometry(HWND window, Geometry* geometry);
