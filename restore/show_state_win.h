#pragma once
// Showing windows normal for a moment and putting them back: what the pass and capture share.
#include <windows.h>

#include <optional>
#include <vector>

#include "restore/geometry.h"

enum class Shown { Normal, Minimised, Maximised, MinimisedFromMaximised };

// MinimisedFromMaximised when the system tells (Windows keeps the flag in the placement of any
// window; Wine answers another process's placement with dummy flags, so there it reads Minimised).
Shown ShownState(HWND window);

inline bool IsMinimised(Shown state) {
  return state == Shown::Minimised || state == Shown::MinimisedFromMaximised;
}

// One window's way through what an operation asks of it: shown normal (at `place`, or to read its
// normal rectangle), then put back in `state`. A normal window is placed or read at once.
struct StateWalk {
  HWND window = nullptr;
  Shown state = Shown::Normal;
  // Where the pass puts the window; none when the walk reads the window's normal rectangle.
  std::optional<Geometry> place;
  // What a reading gives: the window's normal rectangle; none when the window is gone or hung.
  std::optional<Geometry> normal;
};

// Sends every window its first request, then waits for all of them in one loop, so that an
// operation takes about as long as its slowest window. Each window goes through its steps in order:
// shown normal (at its place), seen so steadily; its state asked back, seen so steadily. A state
// counts as seen once the window has shown it, its flags and rectangle unchanged, for a steady
// stretch: a window manager answers a request in several steps after the window's thread carried it
// out, and a request made between two of them leaves Wine holding a wrong normal rectangle (the
// monitor-sized frame, or the place before). A state the desktop undid (on a desktop without a
// window manager, Wine restores a window it holds maximised when the X server's late answer to the
// move before reaches it) is asked again. Every window is asked whether its thread answers before any
// is sent a request: one that does not is hung and not waited for (the pass queues its requests, its
// state asked back last; a reading asks it nothing). One that answered and is slow later is at work
// on the requests and is waited for, all within kDesktopAnswersLimitMs for the whole walk.
void WalkWindows(std::vector<StateWalk>* walks);
