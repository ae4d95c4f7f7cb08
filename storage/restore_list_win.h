#pragma once
#include <windows.h>

// Saves list 1008 with the virtual-screen size. False when the file is not fully written; the
// configurator's indicators then keep showing unsaved changes.
bool RestoreListSave(HWND dialog);
// Reloads list 1008 from the file; -1 when the saved virtual-screen size differs (or the file
// exists but cannot be read, which leaves the list as it is), else 0.
int RestoreListLoad(HWND dialog);
