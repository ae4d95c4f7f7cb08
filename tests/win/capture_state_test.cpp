// Capture of a window that was maximised and then minimised, against a real window of a fixture
// program: the first show-normal brings such a window back maximised, so its normal rectangle takes
// a second step, and it must end minimised and still maximise when the user restores it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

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

// Starts the fixture maximised over kNormal, then minimises it as the user would.
HWND StartMaximisedThenMinimised(fixture::Process* program) {
  if (!program->Start(L"editor.exe", {{"max", kNormal, kTitle}})) return nullptr;
  HWND window = program->Window(kTitle);
  ShowWindow(window, SW_MINIMIZE);
  if (!fixture::WaitUntil([&] { return fixture::Synchronise(window) && IsIconic(window); }, 5000)) return nullptr;
  return window;
}

// Minimised, and a restore brings it back maximised, then a further one to its normal rectangle:
// the user's view of the restore-to-maximised state and the normal rectangle, which Wine does not
// give through GetWindowPlacement for another process's window.
void ExpectStillMaximisedThenMinimised(HWND window) {
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_TRUE(IsIconic(window)) << "ends minimised";
  EXPECT_TRUE(IsWindowVisible(window));
  ShowWindow(window, SW_RESTORE);
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_TRUE(IsZoomed(window) && !IsIconic(window)) << "a restore maximises it again";
  ShowWindow(window, SW_RESTORE);
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_TRUE(SameRect(fixture::WindowRect(window), kNormal)) << Show(fixture::WindowRect(window));
}

TEST(CaptureMaximisedThenMinimised, GivesTheNormalRectangleAndLeavesTheStateAsItWas) {
  fixture::Process program;
  HWND window = StartMaximisedThenMinimised(&program);
  ASSERT_NE(window, nullptr);

  Geometry geometry;
  ASSERT_TRUE(CaptureGeometry(window, &geometry));
  EXPECT_EQ(geometry, (Geometry{kNormal.left, kNormal.top, kNormal.right - kNormal.left,
                                kNormal.bottom - kNormal.top}));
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

TEST(RestoreMaximisedThenMinimised, GivesTheSavedNormalRectangleAndStaysMinimised) {
  fixture::Process program;
  HWND window = StartMaximisedThenMinimised(&program);
  ASSERT_NE(window, nullptr);

  const RECT saved = Rect(300, 200, 500, 300);
  RestoreOneWindow(window, Geometry{saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top});
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_TRUE(IsIconic(window)) << "ends minimised";
  // Where the system tells the pass that it was maximised (Windows), a first restore maximises it
  // again; under Wine the pass cannot know and it restores to normal at once.
  ShowWindow(window, SW_RESTORE);
  ASSERT_TRUE(fixture::Synchronise(window));
  if (IsZoomed(window)) {
    ShowWindow(window, SW_RESTORE);
    ASSERT_TRUE(fixture::Synchronise(window));
  }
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
