// Capture of a window that was maximised and then minimised, against a real window of a fixture
// program: the first show-normal brings such a window back maximised, so its normal rectangle takes
// a second step, and it must end minimised and still maximise when the user restores it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/lists_win.h"
#include "editing_fixture.h"
#include "fixture_support.h"
#include "restore/capture_win.h"
#include "restore/entry.h"
#include "restore/inventory_win.h"
#include "restore/pass_win.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/editing_win.h"
#include "ui/configurator/ids.h"

namespace {

using fixture::Rect;

const RECT kNormal = Rect(120, 80, 420, 260);
const char kTitle[] = "Plan - Editor";
const char kLabel[] = "[editor.exe]  Plan";
const char kEntry[] = "[editor.exe]  Plan  420x260 @ 120,80";

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

// Waits until the window covers its monitor and the desktop's answers to that are in.
bool ShowsMaximised(HWND window) {
  const bool shows =
      fixture::WaitUntil([&] { return fixture::Synchronise(window) && fixture::FillsItsMonitor(window); }, 5000);
  fixture::AfterTheServersAnswers(window);
  return shows;
}

// The user's maximise or minimise of a window shown normal, waited for until the desktop shows it.
// Windows are shown normal first: a window manager that never saw a window normal places it by its
// own rule (openbox centres it) when it is first restored, whatever the program asks, and on a busy
// machine that can win.
bool UserMaximises(HWND window) {
  fixture::AfterTheServersAnswers(window);
  ShowWindow(window, SW_MAXIMIZE);
  return ShowsMaximised(window);
}

bool UserMinimises(HWND window) {
  fixture::AfterTheServersAnswers(window);
  ShowWindow(window, SW_MINIMIZE);
  return fixture::WaitUntil([&] { return fixture::Synchronise(window) && IsIconic(window); }, 5000);
}

// Starts the fixture at kNormal, then maximises and minimises it as the user would.
HWND StartMaximisedThenMinimised(fixture::Process* program) {
  if (!program->Start(L"editor.exe", {{"normal", kNormal, kTitle}})) return nullptr;
  HWND window = program->Window(kTitle);
  if (!UserMaximises(window) || !UserMinimises(window)) return nullptr;
  return window;
}

// Minimised, and a restore brings it back maximised, then a further one to its normal rectangle:
// the user's view of the restore-to-maximised state and the normal rectangle, which Wine does not
// give through GetWindowPlacement for another process's window. Each restore is let finish as a
// user's would be: on a busy desktop the window manager's answers to the first come after its
// thread carried it out, and a second restore between them ends with the maximised frame's size.
void ExpectStillMaximisedThenMinimised(HWND window) {
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_TRUE(IsIconic(window)) << "ends minimised";
  EXPECT_TRUE(IsWindowVisible(window));
  ShowWindow(window, SW_RESTORE);
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_TRUE(IsZoomed(window) && !IsIconic(window)) << "a restore maximises it again";
  ShowsMaximised(window);
  fixture::RestoredGeometry(window, fixture::GeometryOf(kNormal));
  EXPECT_TRUE(SameRect(fixture::WindowRect(window), kNormal)) << Show(fixture::WindowRect(window));
}

TEST(CaptureMaximisedThenMinimised, GivesTheNormalRectangleAndLeavesTheStateAsItWas) {
  fixture::Process program;
  HWND window = StartMaximisedThenMinimised(&program);
  ASSERT_NE(window, nullptr);

  Geometry geometry;
  ASSERT_TRUE(CaptureGeometry(window, &geometry));
  EXPECT_EQ(geometry, fixture::GeometryOf(kNormal));
  ExpectStillMaximisedThenMinimised(window);
}

TEST(CaptureMaximisedThenMinimised, AHungWindowGivesNothingInTimeAndIsPutBack) {
  fixture::Process program;
  HWND window = StartMaximisedThenMinimised(&program);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(program.HangAndWait(window, 1500));

  Geometry geometry{1, 2, 3, 4};
  const DWORD start = GetTickCount();
  EXPECT_FALSE(CaptureGeometry(window, &geometry));
  EXPECT_LT(GetTickCount() - start, kOtherProgramWaitMs + 1000);
  EXPECT_EQ(geometry, (Geometry{1, 2, 3, 4}));

  ASSERT_TRUE(fixture::Synchronise(window, 5000));
  ExpectStillMaximisedThenMinimised(window);
}

// Add over several windows that stopped responding waits for their answer once, for all of them
// together: one after another, three would hold the user up three times as long.
TEST(CaptureMaximisedThenMinimised, HungWindowsAreWaitedForTogether) {
  constexpr int kHung = 3;
  fixture::Process programs[kHung];
  std::vector<HWND> windows;
  for (fixture::Process& program : programs) {
    windows.push_back(StartMaximisedThenMinimised(&program));
    ASSERT_NE(windows.back(), nullptr);
  }
  // All hung at once, so that none wakes before the reading on a slow machine.
  for (int i = 0; i < kHung; ++i) programs[i].Hang(windows[i], 4000);
  for (HWND window : windows) {
    ASSERT_TRUE(fixture::WaitUntil([&] { return !fixture::Synchronise(window, 50); }, 2000));
  }

  const DWORD start = GetTickCount();
  const std::vector<std::optional<Geometry>> read = CaptureGeometries(windows);
  const DWORD took = GetTickCount() - start;
  EXPECT_LT(took, 2 * kOtherProgramWaitMs);
  for (const std::optional<Geometry>& geometry : read) EXPECT_FALSE(geometry.has_value());

  for (HWND window : windows) {
    ASSERT_TRUE(fixture::Synchronise(window, 8000));
    ExpectStillMaximisedThenMinimised(window);
  }
}

TEST(RestoreMaximisedThenMinimised, GivesTheSavedNormalRectangleAndStaysMinimised) {
  fixture::Process program;
  HWND window = StartMaximisedThenMinimised(&program);
  ASSERT_NE(window, nullptr);

  const RECT saved = Rect(300, 200, 500, 300);
  RestoreOneWindow(window, fixture::GeometryOf(saved));
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_TRUE(IsIconic(window)) << "ends minimised";
  // Where the system tells the pass that it was maximised (Windows), a first restore maximises it
  // again; under Wine the pass cannot know and it restores to normal at once.
  ShowWindow(window, SW_RESTORE);
  ASSERT_TRUE(fixture::Synchronise(window));
  if (IsZoomed(window)) {
    ShowsMaximised(window);
    ShowWindow(window, SW_RESTORE);
  }
  fixture::WaitForGeometry(window, fixture::GeometryOf(saved));
  EXPECT_TRUE(SameRect(fixture::WindowRect(window), saved)) << Show(fixture::WindowRect(window));
}

// Add and Update on the real configurator.
class EditingMaximisedThenMinimised : public Editing {};

TEST_F(EditingMaximisedThenMinimised, AddAndUpdateWriteTheNormalRectangle) {
  fixture::Process program;
  HWND window = StartMaximisedThenMinimised(&program);
  ASSERT_NE(window, nullptr);
  Build();

  const int item = ListFind(dialog(), IDC_FULL_LIST, kLabel);
  ASSERT_GT(item, 0) << "scanned at build";
  ListSelect(dialog(), IDC_FULL_LIST, item);
  AddSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{kEntry});
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_TRUE(IsIconic(window));

  // An older entry for the same window is replaced by the normal rectangle, not kept.
  ListSetText(dialog(), IDC_RESTORE_LIST, 1, "[editor.exe]  Plan  300x200 @ 5,5");
  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  UpdateSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{kEntry});
  ExpectStillMaximisedThenMinimised(window);
}

}  // namespace

// Wine's server marks a thread hung once it has fetched no message for five seconds and is not
// waiting on its queue at that moment, which is where an idle program's thread is just after a
// show request woke it: a window the user left alone that long must still be read.
class EditingIdleWindows : public Editing {};

TEST_F(EditingIdleWindows, AddAndUpdateReadWindowsLeftIdleForMoreThanFiveSeconds) {
  struct Case {
    const char* title;
    bool maximised;
    bool minimised;
    RECT normal;
  };
  const Case cases[] = {{"Idle normal", false, false, Rect(40, 60, 300, 200)},
                        {"Idle maximised", true, false, Rect(360, 90, 320, 210)},
                        {"Idle minimised", false, true, Rect(80, 330, 340, 220)},
                        {"Idle maximised then minimised", true, true, Rect(420, 360, 310, 230)}};
  std::vector<fixture::Process> programs(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(programs[i].Start(L"idle" + std::to_wstring(i) + L".exe",
                                  {{"normal", cases[i].normal, cases[i].title}}));
    const HWND window = programs[i].Window(cases[i].title);
    if (cases[i].maximised) ASSERT_TRUE(UserMaximises(window)) << cases[i].title;
    if (cases[i].minimised) ASSERT_TRUE(UserMinimises(window)) << cases[i].title;
  }
  Build();
  std::vector<std::string> expected;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const RECT& r = cases[i].normal;
    expected.push_back(ComposeEntry("[idle" + std::to_string(i) + ".exe]  " + cases[i].title,
                                    fixture::GeometryOf(r)));
  }

  constexpr DWORD kLongerThanTheHungMarkMs = 6000;
  Sleep(kLongerThanTheHungMarkMs);
  SelectAll(IDC_FULL_LIST);
  AddSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), expected) << "Add";

  for (int n = 1; n <= ListCount(dialog(), IDC_RESTORE_LIST); ++n) {
    const ParsedEntry entry = ParseEntry(ListGetText(dialog(), IDC_RESTORE_LIST, n));
    ListSetText(dialog(), IDC_RESTORE_LIST, n, entry.label + "  100x100 @ 1,1");
  }
  Sleep(kLongerThanTheHungMarkMs);
  SelectAll(IDC_RESTORE_LIST);
  UpdateSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), expected) << "Update";
}
