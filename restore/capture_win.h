#pragma once
#include <windows.h>

#include "restore/entry.h"

// The window's normal rectangle (minimised and maximised windows are shown normal for the
// reading and put back). False when no rectangle could be read: no entry may be written then.
bool CaptureGeometry(HWND window, Geometry* geometry);
