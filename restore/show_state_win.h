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

// Queues the show requests that put a window now shown normal back in the state: minimised again
// from maximised, so that a later restore maximises it as before. Never waits for its thread.
void ReturnToState(HWND window, Shown state);
