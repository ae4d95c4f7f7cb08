// The real zembrit.exe as the agent: its icon put back after a shell restart without a balloon, its
// exit confirmation asked at most once at a time, a forced restore that puts no window off every
// monitor, and a menu asked for during a click that waits for the click's restore.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "fixture_support.h"
#include "restore/entry.h"
#include "test_files.h"
#include "ui/configurator/ids.h"
#include "ui/tray/tray_win.h"
#include "win32/wide_win.h"
#include "zembrit_driver.h"

namespace {

constexpr DWORD kWaitMs = 10000;
constexpr char kExitCaption[] = "Exiting zembrit";
constexpr UINT kBalloonShownMs = 10000;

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

// An icon of this process that asks for a balloon of its own. The shell shows one balloon at a
// time, those asked for earlier first: once this one shows, no earlier balloon was waiting.
class LaterBalloon {
 public:
  explicit LaterBalloon(const wchar_t* text)
      : window_(CreateWindowExW(0, L"STATIC", L"later balloon", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                nullptr, nullptr)) {
    NOTIFYICONDATAW record = Record();
    record.uFlags = NIF_ICON | NIF_INFO;
    record.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    std::wcsncpy(record.szInfo, text, ARRAYSIZE(record.szInfo) - 1);
    record.uTimeout = kBalloonShownMs;
    record.dwInfoFlags = NIIF_INFO | NIIF_NOSOUND;
    added_ = Shell_NotifyIconW(NIM_ADD, &record) != FALSE;
  }
  ~LaterBalloon() {
    NOTIFYICONDATAW record = Record();
    if (added_) Shell_NotifyIconW(NIM_DELETE, &record);
    DestroyWindow(window_);
  }
  LaterBalloon(const LaterBalloon&) = delete;
  LaterBalloon& operator=(const LaterBalloon&) = delete;

  bool added() const { return added_; }

 private:
  NOTIFYICONDATAW Record() const {
    NOTIFYICONDATAW record = {};
    record.cbSize = sizeof(record);
    record.hWnd = window_;
    record.uID = 1;
    return record;
  }

  HWND window_;
  bool added_ = false;
};

// Where this desktop puts a window moved to the rectangle, without the program: there, on the bare
// desktop and under openbox; icewm pulls a window partly off the screen back on (its left edge at -4
// or more), as it does any program's.
Geometry WhereTheDesktopPuts(const Geometry& asked) {
  fixture::Process program;
  if (!program.Start(L"placefix.exe", {{"normal", fixture::Rect(500, 350, 300, 200), "Placed"}})) return {};
  const HWND window = program.Window("Placed");
  SetWindowPos(window, nullptr, asked.left, asked.top, asked.width, asked.height, SWP_NOZORDER | SWP_NOACTIVATE);
  fixture::AfterTheServersAnswers(window);
  return fixture::WindowGeometry(window);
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
  {
    const LaterBalloon later(L"asked for after the icon came back");
    ASSERT_TRUE(later.added());
    ASSERT_TRUE(fixture::WaitUntil(zdriver::BalloonShown, kWaitMs));
    EXPECT_TRUE(zdriver::TooltipShows(true, L"asked for after the icon came back"))
        << "no balloon on a shell restart: " << zdriver::ShownTexts(true);
  }
  ASSERT_TRUE(fixture::WaitUntil([] { return !zdriver::BalloonShown(); }, kWaitMs));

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
    // The box takes the front as it opens, which can come after it was found: the user puts the
    // other window in front once the box has opened and the desktop has answered.
    ASSERT_TRUE(fixture::WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, kWaitMs));
    fixture::AfterTheServersAnswers(box);
    SetForegroundWindow(front);
    // A window manager may refuse a program the front (openbox's focus stealing prevention, which
    // refuses a program the user has not given input lately); then the box stays in front, which
    // the check below still asks.
    const bool frontTaken = fixture::WaitUntil([&] { return GetForegroundWindow() == front; }, kWaitMs);
    if (!fixture::WindowManagerRuns()) ASSERT_TRUE(frontTaken);
    // The desktop answers the change of focus after Wine made it, and a late answer would take the
    // front back from the box: the user's next exit comes long after.
    fixture::AfterTheServersAnswers(front);

    z_.PostCommand(CMD_EXIT);
    EXPECT_TRUE(fixture::WaitUntil([&] { return GetForegroundWindow() == box; }, kWaitMs))
        << "the open box comes to the front";
    EXPECT_EQ(z_.Boxes(), std::vector<HWND>{box}) << "one box only";

    PostMessageW(box, WM_COMMAND, answer, 0);
    ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
    if (answer == IDNO) {
      // The next round's box, asked for after this answer, shows that No left it running.
      EXPECT_TRUE(fixture::Synchronise(z_.Dialog())) << "No leaves it running and answering";
      EXPECT_TRUE(icon_.Present());
      EXPECT_TRUE(z_.Boxes().empty());
    } else {
      EXPECT_EQ(z_.WaitExit(kWaitMs), 0u);
    }
  }
}

// A list saved with a monitor left of this screen, which has gone: a click warns, and the forced
// restore leaves where it is, counted as not restored, every window whose caption bar would lie
// where no monitor shows its whole height: on the monitor that has gone, above the screen, or cut
// by its top edge. A place whose caption bar reaches onto the screen, one with only its caption bar
// on it, and one on it, are restored: the window shows where the desktop puts a window asked there.
TEST_F(AgentMends, AForcedRestorePutsNoCaptionWhereNoMonitorShowsIt) {
  const Geometry away{500, 350, 300, 200};
  const int bottom = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const struct {
    const wchar_t* exe;
    Geometry saved;
    bool placed;
  } windows[] = {
      {L"leftfix.exe", {-900, 100, 300, 200}, false},
      {L"edgefix.exe", {-200, 120, 300, 200}, true},
      {L"onfix.exe", {90, 70, 400, 280}, true},
      {L"abovefix.exe", {100, -120, 300, 200}, false},
      {L"cutfix.exe", {420, -10, 300, 200}, false},
      {L"topfix.exe", {760, 0, 300, 200}, true},
      {L"lowfix.exe", {200, bottom - 60, 300, 200}, true},  // only its caption bar on the screen
  };
  std::vector<std::unique_ptr<fixture::Process>> programs;
  std::vector<std::string> entries;
  for (const auto& w : windows) {
    programs.push_back(std::make_unique<fixture::Process>());
    ASSERT_TRUE(programs.back()->Start(w.exe, {{"normal", fixture::Rect(away), "Alpha"}}));
    entries.push_back(ComposeEntry("[" + Narrow(w.exe) + "]  Alpha", w.saved));
  }
  testfiles::ScreenSize withLeftMonitor = testfiles::ThisScreen();
  withLeftMonitor.width += 1024;
  ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), zdriver::RestoreListBytes(entries, withLeftMonitor)));
  StartAgent();

  ASSERT_TRUE(z_.Tray(WM_LBUTTONUP));
  ASSERT_TRUE(z_.Tray(NIN_BALLOONUSERCLICK));
  for (size_t i = 0; i < programs.size(); ++i) {
    SCOPED_TRACE(Narrow(windows[i].exe));
    const HWND window = programs[i]->Window("Alpha");
    const Geometry expected = windows[i].placed ? WhereTheDesktopPuts(windows[i].saved) : away;
    EXPECT_TRUE(fixture::WaitForGeometry(window, expected))
        << "expected " << ::testing::PrintToString(expected) << ", found "
        << ::testing::PrintToString(fixture::WindowGeometry(window));
  }
  EXPECT_TRUE(zdriver::WaitForBalloon(L"4 windows restored\r3 windows could not be restored:\r- abovefix.exe\r"
                                      L"- cutfix.exe\r- leftfix.exe"))
      << zdriver::ShownTexts(true);
  EXPECT_EQ(z_.ExitConfirmed(), 0u);
}

// The user clicks the icon, or the screen warning's balloon, and at once right-clicks the icon. The
// restore waits for the maximised window to take its place before maximising it again, and that
// wait lets the icon's messages in: the menu asked for meanwhile must come once every window is
// placed, not inside the restore, which it would hold up for as long as it stays open.
TEST_F(AgentMends, AMenuAskedForDuringAClickComesOnceTheWindowsArePlaced) {
  const struct {
    const char* state;
    const char* title;
    Geometry saved;
  } windows[] = {
      {"max", "Alpha", {60, 60, 320, 200}},  // first in the list's order
      {"normal", "Beta", {420, 80, 300, 240}},
      {"normal", "Gamma", {100, 400, 360, 200}},
  };
  const struct {
    const char* name;
    bool otherScreen;  // the list is for another screen: a click warns, a click on the warning restores
  } restores[] = {{"a click on the icon", false}, {"a click on the screen warning", true}};
  for (const auto& restore : restores) {
    SCOPED_TRACE(restore.name);
    std::vector<fixture::WindowPlan> plans;
    std::vector<std::string> entries;
    for (const auto& w : windows) {
      plans.push_back({w.state, fixture::Rect(500, 350, 300, 200), w.title});
      entries.push_back(ComposeEntry(std::string("[menufix.exe]  ") + w.title, w.saved));
    }
    fixture::Process programs;
    ASSERT_TRUE(programs.Start(L"menufix.exe", plans));
    testfiles::ScreenSize screen = testfiles::ThisScreen();
    if (restore.otherScreen) screen.width += 1024;
    ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), zdriver::RestoreListBytes(entries, screen)));
    zdriver::Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    const zdriver::AgentIcon icon = z.Icon();
    ASSERT_TRUE(icon.Present());
    if (restore.otherScreen) ASSERT_TRUE(z.Tray(WM_LBUTTONUP));

    // As the shell relays the icon's clicks: queued to the program, which meets the second while it
    // handles the first.
    const UINT first = restore.otherScreen ? UINT{NIN_BALLOONUSERCLICK} : UINT{WM_LBUTTONUP};
    for (const UINT click : {first, UINT{WM_RBUTTONUP}})
      ASSERT_TRUE(SendNotifyMessageW(z.Dialog(), kTrayMessage, icon.id(), click));
    const HWND menu = z.WaitForMenu();
    ASSERT_NE(menu, nullptr);
    for (const auto& w : windows) {
      SCOPED_TRACE(w.title);
      const HWND window = programs.Window(w.title);
      ASSERT_TRUE(fixture::Synchronise(window));
      if (w.state == std::string("max")) {
        EXPECT_TRUE(IsZoomed(window)) << "maximised again before the menu opened";
      } else {
        EXPECT_EQ(fixture::WindowGeometry(window), w.saved) << "placed before the menu opened";
      }
    }
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindowVisible(menu); }, kWaitMs));
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
}

}  // namespace
