#pragma once
// Another program's window as the engine reads and places it.
#include <windows.h>

#include "restore/geometry.h"

// How long another program's thread may take to answer one request before its window counts as
// hung: a title request (a window that does not answer in time is left out), or the round trip
// that tells whether a window carried out what it was asked. A hung window costs one operation this
// once; it is not asked again.
constexpr UINT kOtherProgramWaitMs = 250;

// How long, in all, one operation (a click's pass, Add, Update) waits for the desktop to show every
// state it asked of the windows that answer. A window manager answers a show request in several
// steps after the window's thread carried it out, tens of milliseconds apart on a quiet machine and
// over a quarter of a second apart beside busy processes (load 7 to 10 on two cores); the windows
// are waited for together, so this bounds a click whatever the number of windows. It is only
// reached by a window that never shows its state (a program that refuses to be maximised).
constexpr DWORD kDesktopAnswersLimitMs = 5000;

// The outer rectangle in screen coordinates; false (and nothing read) for a window that is gone.
bool WindowGetGeometry(HWND window, Geometry* geometry);
// Size and place in one request, queued to the window's own thread (at once for the caller's own
// windows), so a hung program cannot hold up the caller. One request, not a size and then a place:
// a window manager answers the size with the place before, and that answer, reaching Wine after the
// place was set, put the window back where it was.
void WindowSetRectangle(HWND window, const Geometry& geometry);

// Requests queued to one thread are carried out in the order they came: true once the window's
// thread has carried out everything queued to it before this call, false when it has not answered
// within the limit. Whether it answers is what decides, not the system's "hung" mark: Wine marks a
// thread that has fetched no message for five seconds and is not waiting on its queue, which is
// where an idle program's thread is just after a show request woke it.
bool WindowThreadCaughtUp(HWND window, DWORD limitMs);
// Whether the window's thread answers within kOtherProgramWaitMs; asked before the window is sent
// anything, so the answer's time is the thread's own, not the work of the requests.
bool WindowAnswers(HWND window);
