#pragma once
// Showing a window normal for a moment and putting it back: what capture and the pass share.
#include <windows.h>

#include <functional>

enum class Shown { Normal, Minimised, Maximised, MinimisedFromMaximised };

// MinimisedFromMaximised when the system tells (Windows keeps the flag in the placement of any
// window; Wine answers another process's placement with dummy flags, so there it reads Minimised).
Shown ShownState(HWND window);

inline bool IsMinimised(Shown state) {
  return state == Shown::Minimised || state == Shown::MinimisedFromMaximised;
}

// Milliseconds left of a limit counted from start (a GetTickCount value); 0 once it is spent.
DWORD TimeLeft(DWORD limit, DWORD start);

// Waits until the window's program waits for input again, having handled what reached its thread;
// never beyond the limit of waits on another program counted from start.
void AwaitProgramIdle(HWND window, DWORD start);

// Whether the window shows its normal rectangle, not the frame of a maximised window. Under a
// window manager Wine takes the frame from the manager's answers, which come after the window's
// thread carried out the show-normal and can still bring the monitor-sized frame, at the normal
// place or the maximised one, for a while after it first showed the normal rectangle.
bool ShowsNormalRectangle(HWND window);

// A state asked of a window is seen once the window shows it as the user sees it, and has shown it
// steadily: under a window manager the manager's answers to a request come one after another for
// a while after the window first showed the state (the place before, the monitor-sized frame), and
// a request made between two of them leaves Wine holding a wrong normal rectangle (a maximised
// window whose restore gives the monitor-sized frame, or the place before the entry's). So this
// waits until `shows` holds and the window's flags and rectangle have not changed for a steady
// stretch, its program having handled what reached it. When `lost` holds once the window's thread
// has carried out everything queued before, the state was undone (on a desktop without a window
// manager, Wine restores a window it holds maximised when the X server's late answer to the move
// before reaches it): `askAgain` asks it again. All within the limit of waits on another program counted from start, and
// no more for a hung window. False when the limit ran out first.
bool AwaitSeen(HWND window, DWORD start, const std::function<bool()>& shows, const std::function<bool()>& lost,
               const std::function<void()>& askAgain);

// Queues the show requests that put a window now shown normal back in the state (minimised again
// from maximised, so that a later restore maximises it as before), then waits until it is seen
// (AwaitSeen): a maximised window covering its monitor (under a window manager only the manager's
// answer gives it that frame), a minimised one minimised. A hung window keeps the queued requests.
void ReturnToState(HWND window, Shown state, DWORD start);
