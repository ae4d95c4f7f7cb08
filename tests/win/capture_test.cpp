/*
 * Starts a fixture program with one window, asks CaptureGeometry for that window's normal
 * rectangle, and compares it with the rectangle the window was given. Normal, minimised and
 * maximised windows must be read without changing how they are shown. A window that is gone or
 * hung must make the call fail. Each case starts its own program, so none depends on another.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixture_support.h"
#include "restore/capture_win.h"
#include "restore/inventory_win.h"

namespace {

using fixture::Rect;

bool InState(HWND window, const std::string& state) {
  if (state == "min") return IsIconic(window) && !IsZoomed(window);
  if (state == "max") return IsZoomed(window) && !IsIconic(window);
  // Any state text other than "min" and "max" is checked as normal.
  return !IsIconic(window) && !IsZoomed(window);
}

TEST(CaptureGeometry, ReadsTheNormalRectangleAndKeepsTheShowState) {
  struct Case {
    std::string state;
    Geometry normal;
  } cases[] = {
      {"normal", {110, 120, 410, 310}},
      {"min", {130, 90, 380, 260}},
      {"max", {-8, 40, 520, 330}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    fixture::Process program;
    ASSERT_TRUE(program.Start(L"editor.exe", {{c.state, Rect(c.normal), "Captured"}}));
    HWND window = program.Window("Captured");

    Geometry geometry;
    ASSERT_TRUE(CaptureGeometry(window, &geometry));
    EXPECT_EQ(geometry, c.normal);

    ASSERT_TRUE(fixture::Synchronise(window));
    EXPECT_TRUE(InState(window, c.state));
    EXPECT_TRUE(IsWindowVisible(window));
  }
}

TEST(CaptureGeometry, FailsForAWindowThatIsGone) {
  // Declared outside the block so that the handle outlives the program, which goes at the closing
  // brace.
  HWND gone = nullptr;
  {
    fixture::Process program;
    ASSERT_TRUE(program.Start(L"editor.exe", {{"normal", Rect(10, 10, 200, 100), "Gone"}}));
    gone = program.Window("Gone");
  }
  // Recognisable values, to show that a failed capture leaves the caller's geometry untouched.
  Geometry geometry{1, 2, 3, 4};
  EXPECT_FALSE(CaptureGeometry(gone, &geometry));
  EXPECT_EQ(geometry, (Geometry{1, 2, 3, 4}));
}

TEST(CaptureGeometry, GivesUpOnAHungMaximisedWindowWhichStaysMaximised) {
  fixture::Process program;
  ASSERT_TRUE(program.Start(L"editor.exe", {{"max", Rect(50, 60, 300, 200), "Frozen"}}));
  HWND window = program.Window("Frozen");
  ASSERT_TRUE(program.HangAndWait(window, 1500));

  Geometry geometry;
  const DWORD start = GetTickCount();
  EXPECT_FALSE(CaptureGeometry(window, &geometry));
  EXPECT_LT(GetTickCount() - start, kOtherProgramWaitMs + 1000);

  // The window must answer again before its state is read.
  ASSERT_TRUE(fixture::Synchronise(window, 5000));
  EXPECT_TRUE(InState(window, "max"));
}

}  // namespace
