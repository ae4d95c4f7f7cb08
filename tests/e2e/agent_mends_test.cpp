// The real zembrit.exe as the agent: its icon put back after a shell restart without a balloon, and
// its exit confirmation asked at most once at a time.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_support.h"
#include "test_files.h"
#include "ui/configurator/ids.h"
#include "zembrit_driver.h"

namespace {

constexpr DWORD kWaitMs = 10000;
// Longer than the shell takes to open a balloon once it has one for an icon (Wine waits 2 s).
constexpr DWORD kBalloonQuietMs = 4000;
constexpr char kExitCaption[] = "Exiting zembrit";

// The pointer moved over a point and, when asked, a button pressed and let go there, as input.
void PointerTo(POINT at, DWORD down = 0, DWORD up = 0) {
  SetCursorPos(at.x, at.y);
  if (!down) return;
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = down;
  clicks[1].mi.dwFlags = up;
  SendInput(2, clicks, sizeof(INPUT));
}

class AgentMends : public ::testing::Test {
 protected:
  void SetUp() override {
    testfiles::RemoveTree(testfiles::StorageFolder());
    // A program that is not running: a left click reports it in a balloon.
    ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(),
                                      zdriver::RestoreListBytes({"[absent.exe]  Nowhere  300x200 @ 10,10"})));
  }
  void TearDown() override { testfiles::RemoveTree(testfiles::StorageFolder()); }

  // Starts the program, which comes up as the agent with its icon.
  void StartAgent() {
    ASSERT_TRUE(z_.StartSettled());
    icon_ = z_.Icon();
    ASSERT_TRUE(icon_.Present());
  }

  zdriver::Zembrit z_;
  zdriver::AgentIcon icon_{nullptr};
};

TEST_F(AgentMends, IconPutBackAfterAShellRestartShowsNoBalloonAndStillAnswers) {
  StartAgent();
  // The start balloon shows: balloons can be seen here. It goes with the icon.
  ASSERT_TRUE(zdriver::WaitForBalloon(L"Left-click to restore 1 window\rRight-click to display menu"))
      << zdriver::ShownTexts(true);
  icon_.RemoveBehindItsBack();
  ASSERT_TRUE(fixture::WaitUntil([] { return !zdriver::BalloonShown(); }, kWaitMs));

  ASSERT_TRUE(z_.Send(RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));
  ASSERT_TRUE(icon_.Present());
  EXPECT_FALSE(fixture::WaitUntil(zdriver::BalloonShown, kBalloonQuietMs)) << "no balloon on a shell restart";

  const HWND iconWindow = zdriver::IconWindow();
  ASSERT_NE(iconWindow, nullptr);
  // Its tip, under the pointer.
  PointerTo(zdriver::Centre(iconWindow));
  EXPECT_TRUE(fixture::WaitUntil([] { return zdriver::TooltipShows(false, L"zembrit"); }, kWaitMs))
      << zdriver::ShownTexts(false);
  // Its menu, on a right click.
  PointerTo(zdriver::Centre(iconWindow), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  const HWND menu = z_.WaitForMenu();
  EXPECT_NE(menu, nullptr);
  if (menu) {
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindowVisible(menu); }, kWaitMs));
  }
  // Its left click, which restores and reports in a balloon as before.
  PointerTo(zdriver::Centre(iconWindow), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(zdriver::WaitForBalloon(L"1 window could not be restored:\r- absent.exe"))
      << "the report balloon: " << zdriver::ShownTexts(true);

  EXPECT_EQ(z_.ExitConfirmed(), 0u);
}

TEST_F(AgentMends, ASecondExitBringsTheOneBoxForwardAndNoNeverEnds) {
  StartAgent();
  // A window of another program in front, so that bringing the box forward shows.
  fixture::Process other;
  ASSERT_TRUE(other.Start(L"other.exe", {{"normal", fixture::Rect(300, 200, 300, 200), "In front"}}));
  const HWND front = other.Window("In front");

  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
    z_.PostCommand(CMD_EXIT);
    const HWND box = z_.MessageBoxTitled(kExitCaption);
    ASSERT_NE(box, nullptr);
    SetForegroundWindow(front);
    ASSERT_TRUE(fixture::WaitUntil([&] { return GetForegroundWindow() == front; }, kWaitMs));

    z_.PostCommand(CMD_EXIT);
    EXPECT_TRUE(fixture::WaitUntil([&] { return GetForegroundWindow() == box; }, kWaitMs))
        << "the open box comes to the front";
    EXPECT_EQ(z_.Boxes(), std::vector<HWND>{box}) << "one box only";

    PostMessageW(box, WM_COMMAND, answer, 0);
    ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
    if (answer == IDNO) {
      EXPECT_EQ(z_.WaitExit(1000), static_cast<DWORD>(STILL_ACTIVE)) << "No leaves it running";
      EXPECT_TRUE(fixture::Synchronise(z_.Dialog())) << "and answering";
      EXPECT_TRUE(icon_.Present());
      EXPECT_TRUE(z_.Boxes().empty());
    } else {
      EXPECT_EQ(z_.WaitExit(kWaitMs), 0u);
    }
  }
}

}  // namespace
