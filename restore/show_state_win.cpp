#include "restore/show_state_win.h"

#include "restore/window_win.h"
#include "win32/monitor_win.h"

namespace {

// Between two looks at the windows whose state is on its way.
constexpr DWORD kStatePollMs = 5;
// A window manager's answers to one request reach the window closer together than this on a quiet
// machine (openbox: 20 to 30 ms apart); a request made after this stretch of quiet comes after the
// last of them.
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

// Under a window manager only the manager's answer gives a maximised window its monitor-sized frame.
bool ShowsState(HWND window, Shown state) {
  return Flagged(window, state) && (state != Shown::Maximised || SizedAsItsMonitor(window));
}

// Asynchronous calls are queued to the window's thread, so a hung window cannot hold up the caller
// and still ends up placed once it wakes.
void PlaceNormal(HWND window, const Geometry& geometry, Shown state) {
  if (state != Shown::Normal) ShowWindowAsync(window, SW_SHOWNORMAL);
  // A window minimised from maximised comes back maximised from the first show-normal, and the
  // size would then go to the maximised window: a second one shows it normal. On a window already
  // normal the second changes nothing.
  if (IsMinimised(state)) ShowWindowAsync(window, SW_SHOWNORMAL);
  WindowSetRectangle(window, geometry);
}

enum class Step { ToNormal, ToState, Done };

struct Progress {
  Step step = Step::Done;
  Look last{};
  DWORD since = 0;  // since when the window has shown `last`
};

void AskNormal(StateWalk* walk) {
  if (walk->place) {
    PlaceNormal(walk->window, *walk->place, ShownState(walk->window));
    return;
  }
  // Minimised from maximised: a show-normal brings it back maximised (on Windows as under Wine,
  // where the placement did not tell), and only a second one shows it normal.
  if (IsMinimised(walk->state) && IsZoomed(walk->window)) walk->state = Shown::MinimisedFromMaximised;
  ShowWindowAsync(walk->window, SW_SHOWNORMAL);
}

// Not the frame of a maximised window: under a window manager Wine takes the frame from the
// manager's answers, which can still bring the monitor-sized frame for a while after the window
// first showed its normal rectangle.
bool ShowsNormal(const StateWalk& walk) {
  if (ShownState(walk.window) != Shown::Normal) return false;
  Geometry now;
  if (!WindowGetGeometry(walk.window, &now)) return false;
  return walk.place ? now == *walk.place : !SizedAsItsMonitor(walk.window);
}

void Begin(StateWalk* walk, Progress* progress) {
  if (walk->state == Shown::Normal) {
    Geometry now;
    if (walk->place) {
      WindowSetRectangle(walk->window, *walk->place);
    } else if (WindowGetGeometry(walk->window, &now)) {
      walk->normal = now;
    }
    return;
  }
  AskNormal(walk);
  progress->step = Step::ToNormal;
  progress->last = LookAt(walk->window);
  progress->since = GetTickCount();
}

// One look at a window on its way, once its thread has carried out what was asked of it before.
void Advance(StateWalk* walk, Progress* progress) {
  const HWND window = walk->window;
  if (!WindowThreadCaughtUp(window)) {
    // Whatever its pending show-normal brings, the state asked now comes after it.
    if (progress->step == Step::ToNormal) RequestState(window, walk->state);
    progress->step = Step::Done;
    return;
  }
  const Look now = LookAt(window);
  if (!SameLook(now, progress->last)) {
    progress->last = now;
    progress->since = GetTickCount();
  }
  const bool toNormal = progress->step == Step::ToNormal;
  const bool shows = toNormal ? ShowsNormal(*walk) : ShowsState(window, walk->state);
  if (shows && GetTickCount() - progress->since >= kSteadyMs) {
    if (toNormal) {
      if (!walk->place) walk->normal = Geometry{now.rect.left, now.rect.top, now.rect.right - now.rect.left,
                                                now.rect.bottom - now.rect.top};
      RequestState(window, walk->state);
      progress->step = Step::ToState;
    } else {
      progress->step = Step::Done;
    }
  } else if (!shows && (toNormal ? ShownState(window) != Shown::Normal : !Flagged(window, walk->state))) {
    if (toNormal) {
      AskNormal(walk);
    } else {
      RequestState(window, walk->state);
    }
  }
}

// The limit ran out on a window that answers but whose desktop is still answering: a reading takes
// the rectangle the window shows normal (one the user made as large as its monitor reads as it is),
// and the state is asked back.
void GiveUp(StateWalk* walk, Progress* progress) {
  if (progress->step != Step::ToNormal) return;
  Geometry now;
  if (!walk->place && ShownState(walk->window) == Shown::Normal && WindowGetGeometry(walk->window, &now)) {
    walk->normal = now;
  }
  RequestState(walk->window, walk->state);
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

void WalkWindows(std::vector<StateWalk>* walks) {
  const DWORD start = GetTickCount();
  std::vector<Progress> progress(walks->size());
  for (size_t i = 0; i < walks->size(); ++i) Begin(&(*walks)[i], &progress[i]);
  const auto onTheirWay = [&] {
    for (const Progress& p : progress)
      if (p.step != Step::Done) return true;
    return false;
  };
  while (onTheirWay() && GetTickCount() - start < kDesktopAnswersLimitMs) {
    for (size_t i = 0; i < walks->size(); ++i) {
      if (progress[i].step != Step::Done) Advance(&(*walks)[i], &progress[i]);
    }
    Sleep(kStatePollMs);
  }
  for (size_t i = 0; i < walks->size(); ++i) GiveUp(&(*walks)[i], &progress[i]);
}
