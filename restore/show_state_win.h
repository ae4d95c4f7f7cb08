#pragma once
// Showing a window normal for a moment and putting it back: what capture and the pass share.
#include <windows.h>

enum class Shown { Normal, Minimised, Maximised, MinimisedFromMaximised };

// MinimisedFromMaximised when the system tells (Windows keeps the flag in the placement of any
// window; Wine answers another process's placement with dummy flags, so there it reads Minimised).
Shown ShownState(HWND window);

inline bool IsMinimised(Shown state) {
  return state == Shown::Minimised || state == Shown::MinimisedFromMaximised;
}

// Milliseconds left of a limit counted from start (a GetTickCount value); 0 once it is spent.
DWORD TimeLeft(DWORD limit, DWORD start);

// A window shown normal for a moment was moved, and under Wine the X server answers that move late:
// the answer reaches the window's thread only when it next waits for input. A maximise is there
// only a state asked of the window manager (and none may run), so if a maximise has been carried
// out before the answer is handled, Wine finds a window the server does not hold maximised and
// restores it. Called once the window shows normal where it was moved, before ReturnToState, this
// leaves the answer time to arrive, then waits until the window's program waits for input again,
// having handled it. Never beyond the title limit counted from start: a hung window costs no more.
void AwaitServerAnswer(HWND window, DWORD start);

// Queues the show requests that put a window now shown normal back in the state: minimised again
// from maximised, so that a later restore maximises it as before. Never waits for its thread.
void ReturnToState(HWND window, Shown state);
