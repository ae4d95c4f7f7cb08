#pragma once
// What the program gives a dialog to answer its messages.
#include <windows.h>

#include <cstdint>

// Non-zero result: handled, no default processing.
using EventHandler = int32_t (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// WM_SYSCOMMAND's wParam without the four low bits the system uses internally.
inline WPARAM SystemCommandKind(WPARAM command) { return command & 0xFFF0; }
