#include "restore/show_state_win.h"

#include "restore/window_win.h"
#include "win32/holders_win.h"
#include "win32/monitor_win.h"

namespace {

// Between two looks at a window whose state is on its way.
constexpr DWORD kStatePollMs = 5;
// A window manager's answers to one request reach the window closer together than this (openbox
// on a loaded machine: 20 to 30 ms apart); a request made after this stretch of quiet comes after
// the last of them.
constexpr DWORD kSteadyMs = 50;

// What the user sees of a window: its state and its rectangle.
struct Look {
  BOOL iconic;
  BOOL zoomed;
  RECT rect;
};

Look LookAt(HWND window) {
  Look look{IsIconic(window), IsZoomed(window), {}};
  GetWindowRect(window, &look.rect);
  return look;
}

bool SameLook(const Look& a, const Look& b) {
  return a.iconic == b.iconic && a.zoomed == b.zoomed && EqualRect(&a.rect, &b.rect);
}

void RequestState(HWND window, Shown state) {
  switch (state) {
    case Shown::Normal: break;
    case Shown::Minimised: ShowWindowAsync(window, SW_SHOWMINIMIZED); break;
    case Shown::Maximised: ShowWindowAsync(window, SW_SHOWMAXIMIZED); break;
    case Shown::MinimisedFromMaximised:
      ShowWindowAsync(window, SW_SHOWMAXIMIZED);
      ShowWindowAsync(window, SW_SHOWMINIMIZED);
      break;
  }
}

// The state as the system flags it: the window's thread sets it when it carries out the request.
bool Flagged(HWND window, Shown state) {
  return IsMinimised(state) ? IsIconic(window) != FALSE
                            : state == Shown::Maximised && IsZoomed(window) && !IsIconic(window);
}

bool Shows(HWND window, Shown state) {
  return Flagged(window, state) && (state != Shown::Maximised || SizedAsItsMonitor(window));
}

}  // namespace

Shown ShownState(HWND window) {
  if (IsIconic(window)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    const bool fromMaximised = GetWindowPlacement(window, &placement) &&
                               (placement.flags & WPF_RESTORETOMAXIMIZED) != 0;
    return fromMaximised ? Shown::MinimisedFromMaximised : Shown::Minimised;
  }
  return IsZoomed(window) ? Shown::Maximised : Shown::Normal;
}

DWORD TimeLeft(DWORD limit, DWORD start) {
  const DWORD spent = GetTickCount() - start;
  return spent >= limit ? 0 : limit - spent;
}

void AwaitProgramIdle(HWND window, DWORD start) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const ProcessHolder process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId));
  const DWORD left = TimeLeft(kOtherProgramWaitMs, start);
  if (process.valid() && left > 0) WaitForInputIdle(process.get(), left);
}

bool ShowsNormalRectangle(HWND window) {
  return !IsIconic(window) && !IsZoomed(window) && !SizedAsItsMonitor(window);
}

bool AwaitSeen(HWND window, DWORD start, const std::function<bool()>& shows, const std::function<bool()>& lost,
               const std::function<void()>& askAgain) {
  Look last = LookAt(window);
  DWORD since = GetTickCount();
  while (TimeLeft(kOtherProgramWaitMs, start) > 0) {
    if (!WindowThreadCaughtUp(window, TimeLeft(kOtherProgramWaitMs, start))) return false;
    const Look now = LookAt(window);
    if (!SameLook(now, last)) {
      last = now;
      since = GetTickCount();
    }
    if (shows() && GetTickCount() - since >= kSteadyMs) {
      AwaitProgramIdle(window, start);
      if (shows() && SameLook(LookAt(window), last)) return true;
    } else if (lost()) {
      askAgain();
    }
    Sleep(kStatePollMs);
  }
  return false;
}

void ReturnToState(HWND window, Shown state, DWORD start) {
  RequestState(window, state);
  if (state == Shown::Normal) return;
  AwaitSeen(
      window, start, [&] { return Shows(window, state); }, [&] { return !Flagged(window, state); },
      [&] { RequestState(window, state); });
}
