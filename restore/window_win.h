#pragma once
// Another program's window as the engine reads and places it.
#include <windows.h>

#include <vector>

#include "restore/geometry.h"

// How long another program's thread may take to answer one request before its window counts as
// hung: a title request (a window that does not answer in time is left out), or the round trip
// asked of every window before a walk sends it anything. A hung window costs one operation this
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

// Requests queued to one thread are carried out in the order they came, so a round trip (a message
// sent after them) is answered once the window's thread has carried out everything queued to it
// before. Asked of many windows at once, without waiting on any: one thread at work on its requests
// holds up no look at the others. Whether a thread answers is what tells a hung window, not the
// system's "hung" mark: Wine marks a thread that has fetched no message for five seconds and is not
// waiting on its queue, which is where an idle program's thread is just after a show request woke
// it. Answers are taken in while the caller receives, as the messages other threads send the
// caller's thread are while it waits on one round trip; one that comes after its batch is gone,
// from a thread that woke late, changes nothing.
class RoundTrips {
 public:
  explicit RoundTrips(size_t windows);
  ~RoundTrips();
  RoundTrips(const RoundTrips&) = delete;
  RoundTrips& operator=(const RoundTrips&) = delete;

  // Asks window `index` for a round trip, unless one is already on its way; false for a window gone.
  bool Ask(size_t index, HWND window);
  // Whether window `index` answered the round trip asked of it; its next one can then be asked.
  bool Answered(size_t index) const { return answered_[index] != 0; }
  bool OnItsWay(size_t index) const { return asked_[index] != 0 && !Answered(index); }
  // Takes in the answers that came, waiting up to `waitMs` for the first.
  void Receive(DWORD waitMs);

 private:
  static void CALLBACK Arrived(HWND, UINT, ULONG_PTR data, LRESULT);
  std::vector<char> asked_;
  std::vector<char> answered_;
  RoundTrips* outer_;  // the batch that was waiting when this one began (a walk within a walk)
  unsigned batch_;
};
