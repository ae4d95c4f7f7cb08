#pragma once
// Another program's window as the engine reads and places it.
#include <windows.h>

#include "restore/geometry.h"

// The most any wait on another program's window may take: a title request (a window that does not
// answer in time is left out), or the wait for a window to show a state it was asked for, all the
// steps of one window counted together. A hung program costs a click no more.
constexpr UINT kOtherProgramWaitMs = 250;

// The outer rectangle in screen coordinates; false (and nothing read) for a window that is gone.
bool WindowGetGeometry(HWND window, Geometry* geometry);
// Size and place in one request, queued to the window's own thread (at once for the caller's own
// windows), so a hung program cannot hold up the caller. One request, not a size and then a place:
// a window manager answers the size with the place before, and that answer, reaching Wine after the
// place was set, put the window back where it was.
void WindowSetRectangle(HWND window, const Geometry& geometry);

// Requests queued to one thread are carried out in the order they came: true once the window's
// thread has carried out everything queued to it before this call. False when it has not answered
// within the limit (kOtherProgramWaitMs unless less is left), and at once for a window the system marks
// as hung.
bool WindowThreadCaughtUp(HWND window, DWORD limitMs);
bool WindowThreadCaughtUp(HWND window);
