#include "restore/show_state_win.h"

#include "restore/window_win.h"
#include "win32/monitor_win.h"

namespace {

// Between two looks at the windows whose state is on its way.
constexpr DWORD kStatePollMs = 5;
// A window manager's answers to one request reach the window closer together than this on a quiet
// machine (openbox: 20 to 30 ms apart); a request made after this stretch of quiet comes after the
// last of them. Beside busy processes the answers come as late as the window first showed the state
// (up to a second at load 10 on two cores), so the stretch grows by that time (SteadyStretch).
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
  DWORD since = 0;       // since when the window has shown `last`
  DWORD asked = 0;       // when the step's request was sent
  DWORD firstShown = 0;  // when the window first showed the step's state; 0 while it has not
};

DWORD SteadyStretch(const Progress& progress) { return kSteadyMs + (progress.firstShown - progress.asked); }

void StepTo(Progress* progress, Step step) {
  progress->step = step;
  progress->asked = GetTickCount();
  progress->firstShown = 0;
}

DWORD TimeLeft(DWORD limit, DWORD start) {
  const DWORD spent = GetTickCount() - start;
  return spent >= limit ? 0 : limit - spent;
}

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

void Begin(StateWalk* walk, Progress* progress, bool answers) {
  if (!answers) {
    // Hung: a reading asks it nothing; the pass queues its requests, carried out when it wakes.
    if (walk->place) {
      PlaceNormal(walk->window, *walk->place, walk->state);
      RequestState(walk->window, walk->state);
    }
    return;
  }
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
  StepTo(progress, Step::ToNormal);
  progress->last = LookAt(walk->window);
  progress->since = GetTickCount();
}

// One look at a window on its way, once its thread has carried out what was asked of it before. The
// thread answered before it was asked anything: one that takes long now is at work on the requests,
// on a busy machine, and is waited for within the limit while the others are looked at.
void Advance(StateWalk* walk, Progress* progress) {
  const HWND window = walk->window;
  const Look now = LookAt(window);
  if (!SameLook(now, progress->last)) {
    progress->last = now;
    progress->since = GetTickCount();
  }
  const bool toNormal = progress->step == Step::ToNormal;
  const bool shows = toNormal ? ShowsNormal(*walk) : ShowsState(window, walk->state);
  if (shows && progress->firstShown == 0) progress->firstShown = GetTickCount();
  if (shows && GetTickCount() - progress->since >= SteadyStretch(*progress)) {
    if (toNormal) {
      if (!walk->place) walk->normal = Geometry{now.rect.left, now.rect.top, now.rect.right - now.rect.left,
                                                now.rect.bottom - now.rect.top};
      RequestState(window, walk->state);
      StepTo(progress, Step::ToState);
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
  RoundTrips trips(walks->size());
  // Every window is asked whether it answers before any is sent a request: a window whose thread
  // holds another one too would otherwise answer only once it carried out the other's requests.
  for (size_t i = 0; i < walks->size(); ++i) {
    if ((*walks)[i].state != Shown::Normal) trips.Ask(i, (*walks)[i].window);
  }
  const auto anyOnItsWay = [&] {
    for (size_t i = 0; i < walks->size(); ++i)
      if (trips.OnItsWay(i)) return true;
    return false;
  };
  while (anyOnItsWay() && TimeLeft(kOtherProgramWaitMs, start) > 0) trips.Receive(TimeLeft(kOtherProgramWaitMs, start));
  for (size_t i = 0; i < walks->size(); ++i) {
    StateWalk& walk = (*walks)[i];
    Begin(&walk, &progress[i], walk.state == Shown::Normal || trips.Answered(i));
    // The answer before the first requests tells nothing of them: a look waits for the next one.
    if (progress[i].step != Step::Done) trips.Ask(i, walk.window);
  }
  const auto onTheirWay = [&] {
    for (const Progress& p : progress)
      if (p.step != Step::Done) return true;
    return false;
  };
  const auto timeLeft = [&] { return TimeLeft(kDesktopAnswersLimitMs, start); };
  while (onTheirWay() && timeLeft() > 0) {
    for (size_t i = 0; i < walks->size(); ++i) {
      StateWalk& walk = (*walks)[i];
      if (progress[i].step == Step::Done || trips.OnItsWay(i)) continue;
      // A look counts once the window's thread answered a round trip asked after the last one: it
      // has then taken in what the desktop told it meanwhile.
      if (trips.Answered(i)) Advance(&walk, &progress[i]);
      if (progress[i].step != Step::Done && !trips.Ask(i, walk.window) && !IsWindow(walk.window)) {
        progress[i].step = Step::Done;  // closed on its way: nothing to wait for
      }
    }
    // One look at each window a round: a round trip asked the moment the one before came back
    // would keep every program waking, and on two cores slow their work at their new sizes.
    const DWORD round = GetTickCount();
    for (DWORD left = kStatePollMs; left > 0; left = TimeLeft(kStatePollMs, round)) trips.Receive(left);
  }
  for (size_t i = 0; i < walks->size(); ++i) GiveUp(&(*walks)[i], &progress[i]);
}
