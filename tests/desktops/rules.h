#pragma once
// The rules a click, Add and Update must follow, written from the rules themselves and never from
// the program's code: a fault copied into both would agree with itself. Nothing here includes
// <windows.h>; the runner hands in what it saw on the desktop and gets back what must happen.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace rules {

// The seed decides everything the runner does. The engine's sequence is fixed by the C++ standard,
// its distributions are not: they are made here, so a seed gives the same desktop with any library.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  // Every value from low to high (both included) equally likely.
  int Between(int low, int high);
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Between(0, static_cast<int>(items.size()) - 1))];
  }

 private:
  std::mt19937 engine_;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};
inline bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
std::string RectText(const Rect& r);  // as an entry shows it: WxH @ L,T

// A window of the desktop as the runner saw it, in the order EnumWindows gives.
struct SeenWindow {
  uintptr_t handle = 0;
  std::string exe;    // the executable's file name, any letter case
  std::string title;  // ANSI, as the window holds it
  bool secondary = false;  // owned or a tool window: a palette beside a main window
};

// The restore list's bound: a title longer than this is cut and marked.
constexpr size_t kTitleCut = 40;

// The system code page's lead bytes, for a double-byte code page; none by default. A title is cut
// only between two characters.
void SetLeadBytes(const std::vector<bool>& leadBytes);

// The label a window gets: "[exe]  title", the title without control characters, trimmed of blanks,
// cut before its first hyphen and at the 40-byte cut, the label itself ending before a comma.
std::string LabelOf(const std::string& exe, const std::string& title);

struct Entry {
  std::string label;
  Rect rect;
};
std::string EntryText(const std::string& label, const Rect& rect);
// Separators searched from the end, so a title may hold "@", two blanks or an "x".
Entry ParseEntryText(const std::string& text);

constexpr int kNone = -1;

// Which window (an index into windows) each entry takes in one click, kNone for none, entries in
// list order, each window at most once: first a window whose label is the entry's own; then the
// first free window whose line holds the label (a title grown since); last the program's first free
// window, a main window before a palette or owned window.
std::vector<int> WindowsTaken(const std::vector<std::string>& entries, const std::vector<SeenWindow>& windows);

// The report balloon's text for one click.
std::string BalloonText(const std::vector<std::string>& entries, const std::vector<int>& taken);

// Add of one full-list item: the entry with the same label, letter case aside, is replaced; else
// the entry is added. The list's order is the list box's business: compare the results as sets.
void AddTo(std::vector<std::string>& list, const std::string& label, const Rect& normal);

// Entries sorted by plain byte order, to compare two lists that need not share an order.
std::vector<std::string> Sorted(std::vector<std::string> list);

// What this platform cannot do that a rule asks for, said once here rather than loosening checks
// wherever it shows.
struct PlatformLimits {
  // Wine answers GetWindowPlacement for another process's window with its current rectangle and
  // no flags: a window minimised from maximised cannot be known as such by another program, so a
  // click minimises it plainly and the user's restore shows it normal rather than maximised.
  bool minimisedFromMaximisedComesBackNormal = true;
  // Not excused, only named, with the rates measured on 2 cores; the runner counts each as a
  // mismatch. The program waits, for all windows of a click at once, until each window shows each
  // state it asked for steadily (50 ms unchanged plus the time the window took to first show it),
  // and asks again a state the desktop undid.
  // - Bare desktop: Wine restores a window it holds maximised when the X server's late answer to an
  //   earlier move reaches it, which no desktop with a window manager does. Beside busy processes
  //   those answers come seconds late, also to the runner's own steps: 4 of 30 desktops (seeds 6101
  //   to 6130) at load 12 on 2 cores, each a maximised window found normal, two of them windows no
  //   entry names and the click never touched.
  // - Under openbox with its iconify animation (Debian's default; the suite's openbox runs
  //   without it, scripts/with-wine): a window minimised from maximised, which a click shows normal
  //   and minimises again, can come back from the user's restore below the screen (y 900 to 1277),
  //   where the animated frame passes: 1 of 60 desktops in each of two runs, 1 of 18 in suite runs
  //   beside three other streams; not once on 16 replays of that seed. Without the animation, 0 of
  //   60 (seeds 9001 to 9060) beside three other runs. Wine reads a window's place from its frame
  //   when the manager's answer to a state comes, and openbox answers a restore from minimised only
  //   once the animation ran, after the program's steady stretch.
  // Under openbox nothing else is left: 0 of 60 desktops (seeds 9001 to 9060, animation on, the
  // machine otherwise idle). The maximised windows whose restore showed the monitor-sized frame at
  // the entry's place (4 of the first 25 before, beside other runs) were the runner's check coming
  // between the manager's two answers to the user's restore: openbox moves the frame first, the
  // window still maximised in size, and sizes it after (Wine's trace shows that the click had left
  // the entry's rectangle as the normal one); the runner now judges the restore once the manager's
  // answers are in.
};
const PlatformLimits& Limits();

}  // namespace rules
