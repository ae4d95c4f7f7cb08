// The real zembrit.exe where users met faults: a remembered dialog place on a monitor that is gone
// or with its caption out of reach, the place written as the dialog hands over, a storage folder or
// a list file deleted under the running program, a list another program holds for a moment at a
// click, and the hand-over balloon after unsaved edits.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/zembrit_driver.h"
#include "fixture_support.h"
#include "storage/lines.h"
#include "test_files.h"
#include "ui/configurator/ids.h"

namespace {

using zdriver::Zembrit;

constexpr DWORD kWaitMs = 10000;

std::wstring PositionPath() { return testfiles::StorageFolder() + L"\\zembrit.ini"; }

bool OnAMonitor(const RECT& rect) { return MonitorFromRect(&rect, MONITOR_DEFAULTTONULL) != nullptr; }

POINT TopLeft(HWND window) {
  const RECT rect = fixture::WindowRect(window);
  return POINT{rect.left, rect.top};
}

// Started, and its dialog shown: the program has no restore list saved yet.
bool StartShown(Zembrit& z) { return z.StartSettled() && z.DialogVisible(); }

// An entry of a program that never runs: a list the agent starts with and nothing moves by.
constexpr char kAbsentEntry[] = "[absent.exe]  Nowhere  300x200 @ 10,10";

// Where the dialog opens when it remembers no place. Ended without a system command, so that no
// position file is written on the way.
POINT CentredPlace() {
  DeleteFileW(PositionPath().c_str());
  Zembrit z;
  if (!StartShown(z)) return POINT{-1, -1};
  return TopLeft(z.Dialog());
}

// The text of the balloon the shell shows; empty while it shows none.
std::wstring ShownBalloonText() {
  const std::vector<HWND> balloons = zdriver::ShownTooltips(true);
  return balloons.empty() ? std::wstring() : zdriver::TextOf(balloons.front());
}

class UserFaults : public ::testing::Test {
 protected:
  void SetUp() override { testfiles::RemoveTree(testfiles::StorageFolder()); }
  void TearDown() override { testfiles::RemoveTree(testfiles::StorageFolder()); }

  // A storage folder holding nothing but a saved list of one absent program: the program starts as
  // the agent, with nothing of an earlier case's place or language.
  static std::string FreshSavedList() {
    testfiles::RemoveTree(testfiles::StorageFolder());
    const std::string list = zdriver::RestoreListBytes({kAbsentEntry});
    return testfiles::WriteBytes(zdriver::RestoreListPath(), list) ? list : std::string();
  }
};

// A place where the dialog's caption bar lies on no monitor (the screen here is one monitor at the
// origin) opens the dialog centred, and the file keeps the place; a place that leaves the whole
// caption bar's height on the monitor is kept, even with most of the dialog off it.
TEST_F(UserFaults, DialogRememberedOffEveryMonitorOpensCentredAndTheFileKeepsThePlace) {
  const POINT centred = CentredPlace();
  ASSERT_GE(centred.x, 0);
  const int right = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int bottom = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  const struct {
    const char* name;
    POINT remembered;
    bool kept;
  } cases[] = {
      {"beyond the right edge", {right + 200, 100}, false},
      {"left of the screen", {-3000, 40}, false},
      {"below the screen", {100, bottom + 50}, false},
      {"above the screen, only its bottom on the monitor", {100, -250}, false},
      {"its caption bar cut by the top edge", {100, -caption / 2}, false},
      {"its corner on the monitor", {right - 30, bottom - 30}, true},
      {"partly left of the screen", {-8, 30}, true},
      {"at the top edge", {100, 0}, true},
      {"only its caption bar above the bottom edge", {100, bottom - 2 * caption}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = NumberLine(c.remembered.x) + NumberLine(c.remembered.y);
    ASSERT_TRUE(testfiles::WriteBytes(PositionPath(), file));
    Zembrit z;
    ASSERT_TRUE(StartShown(z));
    const POINT at = TopLeft(z.Dialog());
    const POINT expected = c.kept ? c.remembered : centred;
    // A window manager may pull a window that shows partly off the screen onto it: a kept place is
    // then the manager's to show, and the file still keeps it.
    if (!c.kept || !fixture::WindowManagerRuns()) {
      EXPECT_EQ(at.x, expected.x);
      EXPECT_EQ(at.y, expected.y);
    }
    EXPECT_TRUE(OnAMonitor(fixture::WindowRect(z.Dialog())));
    EXPECT_EQ(testfiles::ReadBytes(PositionPath()), file);
  }
}

// The agent's hidden dialog left where its caption bar lies on no monitor (its monitor has gone):
// Configuration shows it centred, where it can be taken.
TEST_F(UserFaults, ConfigurationFromTheTrayMenuShowsTheDialogOnAMonitor) {
  const POINT centred = CentredPlace();
  const int beyond = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) + 500;
  const struct {
    const char* name;
    POINT left;
  } cases[] = {
      {"beyond the right edge", {beyond, 60}},
      {"above the screen, only its bottom on the monitor", {100, -250}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(FreshSavedList().empty());
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    ASSERT_FALSE(z.DialogVisible());
    ASSERT_TRUE(SetWindowPos(z.Dialog(), nullptr, c.left.x, c.left.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(fixture::Synchronise(z.Dialog()));

    ASSERT_TRUE(z.ShowFromTheTrayMenu());
    const POINT at = TopLeft(z.Dialog());
    EXPECT_EQ(at.x, centred.x);
    EXPECT_EQ(at.y, centred.y);
    EXPECT_TRUE(OnAMonitor(fixture::WindowRect(z.Dialog())));
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
}

// The user moves the dialog, then minimises or closes it into the agent: the place is written as
// it hands over, so Configuration and the next run both show the dialog where the user left it.
TEST_F(UserFaults, DialogMovedThenHandedOverComesBackThereAndInTheNextRun) {
  const POINT centred = CentredPlace();
  const POINT moved{centred.x - 60, centred.y + 40};
  const struct {
    const char* name;
    WPARAM command;
  } cases[] = {
      {"minimised", SC_MINIMIZE},
      {"closed", SC_CLOSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(FreshSavedList().empty());
    {
      Zembrit z;
      ASSERT_TRUE(z.StartSettled());
      ASSERT_TRUE(z.ShowFromTheTrayMenu());
      ASSERT_TRUE(SetWindowPos(z.Dialog(), nullptr, moved.x, moved.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
      ASSERT_TRUE(fixture::Synchronise(z.Dialog()));
      ASSERT_TRUE(z.SysCommand(c.command));
      ASSERT_FALSE(z.DialogVisible()) << "handed over to the agent";

      ASSERT_TRUE(z.ShowFromTheTrayMenu());
      EXPECT_EQ(TopLeft(z.Dialog()).x, moved.x);
      EXPECT_EQ(TopLeft(z.Dialog()).y, moved.y);
      EXPECT_EQ(z.ExitConfirmed(), 0u);
    }
    Zembrit again;
    ASSERT_TRUE(again.StartSettled());
    ASSERT_TRUE(again.ShowFromTheTrayMenu());
    EXPECT_EQ(TopLeft(again.Dialog()).x, moved.x);
    EXPECT_EQ(TopLeft(again.Dialog()).y, moved.y);
    EXPECT_EQ(again.ExitConfirmed(), 0u);
  }
}

// The list file deleted while the agent runs: list 1008 still holds the entry, on no disk. A click
// restores from it as before; Configuration then shows a change not saved, and Save writes the
// list again.
TEST_F(UserFaults, ListWhoseFileIsGoneShowsAsNotSavedAndSavesAgain) {
  const struct {
    const char* name;
    bool clicked;
  } cases[] = {
      {"after a click on the icon", true},
      {"straight from the tray menu", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string list = FreshSavedList();
    ASSERT_FALSE(list.empty());
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    ASSERT_FALSE(z.DialogVisible());
    ASSERT_TRUE(DeleteFileW(zdriver::RestoreListPath().c_str()));
    if (c.clicked) ASSERT_TRUE(z.Tray(WM_LBUTTONUP));

    ASSERT_TRUE(z.ShowFromTheTrayMenu());
    EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), std::vector<std::string>{kAbsentEntry});
    EXPECT_TRUE(z.Visible(IDC_UNSAVED));
    EXPECT_TRUE(z.Enabled(IDC_SAVE));

    ASSERT_TRUE(z.Command(IDC_SAVE));
    EXPECT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()), list);
    EXPECT_FALSE(z.Visible(IDC_UNSAVED));
    EXPECT_FALSE(z.Enabled(IDC_SAVE));
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
}

// The storage folder deleted while the program runs: Save makes it again and writes the list.
TEST_F(UserFaults, SaveMakesTheDeletedStorageFolderAgain) {
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(L"foldfix.exe", {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
  Zembrit z;
  ASSERT_TRUE(StartShown(z));
  ASSERT_EQ(z.AddWindowsOf("foldfix.exe"), 1);
  testfiles::RemoveTree(testfiles::StorageFolder());
  ASSERT_FALSE(testfiles::Exists(testfiles::StorageFolder()));

  ASSERT_TRUE(z.Command(IDC_SAVE));
  EXPECT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()),
            zdriver::RestoreListBytes({zdriver::EntryFor("[foldfix.exe]  Alpha", programs.Window("Alpha"))}));
  EXPECT_FALSE(z.Visible(IDC_UNSAVED));
  EXPECT_FALSE(z.Enabled(IDC_SAVE));
}

// A backup or sync program holds the list for a moment as the icon is clicked: the click waits for
// it and restores, instead of warning of another screen.
TEST_F(UserFaults, ListHeldForAMomentAtAClickIsReadAndRestored) {
  constexpr DWORD kHoldMs = 300;
  const Geometry saved{200, 150, 420, 260};
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(L"heldfix.exe", {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
  ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(),
                                    zdriver::RestoreListBytes({ComposeEntry("[heldfix.exe]  Alpha", saved)})));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  {
    testfiles::HeldFile held(zdriver::RestoreListPath(), kHoldMs);
    ASSERT_TRUE(held.Holding());
    ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
  }
  const HWND alpha = programs.Window("Alpha");
  ASSERT_TRUE(fixture::Synchronise(alpha));
  EXPECT_EQ(fixture::WindowGeometry(alpha), saved);
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

// One entry saved, two added and not saved, then minimised: the agent reloads the saved list, and
// its balloon counts that list.
TEST_F(UserFaults, HandOverBalloonCountsTheReloadedList) {
  fixture::Process saved;
  ASSERT_TRUE(saved.Start(L"savedfix.exe", {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
  fixture::Process added;
  ASSERT_TRUE(added.Start(L"addfix.exe", {{"normal", fixture::Rect(400, 60, 300, 200), "Beta"},
                                          {"normal", fixture::Rect(400, 300, 300, 200), "Gamma"}}));
  ASSERT_TRUE(testfiles::WriteBytes(
      zdriver::RestoreListPath(),
      zdriver::RestoreListBytes({zdriver::EntryFor("[savedfix.exe]  Alpha", saved.Window("Alpha"))})));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.Command(CMD_CONFIG));
  ASSERT_TRUE(fixture::WaitUntil([] { return ShownBalloonText().empty(); }, kWaitMs));
  ASSERT_EQ(z.AddWindowsOf("addfix.exe"), 2);
  ASSERT_EQ(z.ListTexts(IDC_RESTORE_LIST).size(), 3u);

  ASSERT_TRUE(z.SysCommand(SC_MINIMIZE));
  EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST).size(), 1u);
  std::wstring balloon;
  EXPECT_TRUE(fixture::WaitUntil([&] { return !(balloon = ShownBalloonText()).empty(); }, kWaitMs));
  EXPECT_EQ(balloon.substr(0, balloon.find(L'\r')), L"Left-click to restore 1 window");
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

// ---------------------------------------------------------------------------------------------
// The same with real monitors: steps of monitors_dialog.sh, each in a Wine session of its own on a
// large X screen with two monitors (the second left of or above the primary, at negative
// coordinates) or with the primary alone. The position file carries the place from one step to the
// next.

struct MonitorsFound {
  std::vector<RECT> all;
};

BOOL CALLBACK NoteMonitor(HMONITOR, HDC, LPRECT rect, LPARAM param) {
  reinterpret_cast<MonitorsFound*>(param)->all.push_back(*rect);
  return TRUE;
}

std::vector<RECT> Monitors() {
  MonitorsFound found;
  EnumDisplayMonitors(nullptr, nullptr, NoteMonitor, reinterpret_cast<LPARAM>(&found));
  return found.all;
}

// Where the dialog is placed on the monitor left of the primary.
POINT LeftMonitorPlace(const RECT& left) { return POINT{left.left + 100, left.top + 80}; }

const RECT* LeftMonitor(const std::vector<RECT>& monitors) {
  for (const RECT& m : monitors)
    if (m.left < 0) return &m;
  return nullptr;
}

const RECT* UpperMonitor(const std::vector<RECT>& monitors) {
  for (const RECT& m : monitors)
    if (m.bottom <= 0) return &m;
  return nullptr;
}

TEST(DialogAcrossMonitors, DISABLED_ClosedOnTheLeftMonitor) {
  testfiles::RemoveTree(testfiles::StorageFolder());
  const std::vector<RECT> monitors = Monitors();
  ASSERT_EQ(monitors.size(), 2u) << "the step needs two monitors";
  const RECT* left = LeftMonitor(monitors);
  ASSERT_NE(left, nullptr) << "the second monitor is left of the primary";
  const POINT place = LeftMonitorPlace(*left);

  Zembrit z;
  ASSERT_TRUE(StartShown(z));
  ASSERT_TRUE(SetWindowPos(z.Dialog(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  ASSERT_TRUE(fixture::Synchronise(z.Dialog()));
  ASSERT_EQ(TopLeft(z.Dialog()).x, place.x);
  z.SysCommand(SC_CLOSE);
  EXPECT_EQ(z.WaitExit(kWaitMs), 0u) << "closed without a list, the program ends";
  EXPECT_EQ(testfiles::ReadBytes(PositionPath()), NumberLine(place.x) + NumberLine(place.y));
}

// The caption bar on the monitor above the primary, the rest of the dialog on the primary.
TEST(DialogAcrossMonitors, DISABLED_ClosedAcrossTheUpperMonitorsEdge) {
  testfiles::RemoveTree(testfiles::StorageFolder());
  const std::vector<RECT> monitors = Monitors();
  ASSERT_EQ(monitors.size(), 2u) << "the step needs two monitors";
  const RECT* upper = UpperMonitor(monitors);
  ASSERT_NE(upper, nullptr) << "the second monitor is above the primary";
  const POINT place{upper->left + 100, upper->bottom - 100};

  Zembrit z;
  ASSERT_TRUE(StartShown(z));
  ASSERT_TRUE(SetWindowPos(z.Dialog(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  ASSERT_TRUE(fixture::Synchronise(z.Dialog()));
  ASSERT_GT(fixture::WindowRect(z.Dialog()).bottom, 0) << "the dialog's lower part is on the primary";
  z.SysCommand(SC_CLOSE);
  EXPECT_EQ(z.WaitExit(kWaitMs), 0u) << "closed without a list, the program ends";
  EXPECT_EQ(testfiles::ReadBytes(PositionPath()), NumberLine(place.x) + NumberLine(place.y));
}

// With the monitor the dialog was closed on gone (the one left of the primary, or the one above
// that held its caption bar), the dialog opens centred.
TEST(DialogAcrossMonitors, DISABLED_CentredWithThatMonitorGone) {
  ASSERT_EQ(Monitors().size(), 1u) << "the step needs the primary monitor alone";
  const std::string remembered = testfiles::ReadBytes(PositionPath());
  ASSERT_FALSE(remembered.empty());
  const POINT centred = CentredPlace();
  ASSERT_TRUE(testfiles::WriteBytes(PositionPath(), remembered));

  Zembrit z;
  ASSERT_TRUE(StartShown(z));
  const POINT at = TopLeft(z.Dialog());
  EXPECT_EQ(at.x, centred.x);
  EXPECT_EQ(at.y, centred.y);
  EXPECT_TRUE(OnAMonitor(fixture::WindowRect(z.Dialog())));
  EXPECT_EQ(testfiles::ReadBytes(PositionPath()), remembered) << "the place is kept for the monitor's return";
}

// Started without a list, the dialog opens at the place; closed, the program ends.
void OpensThereAndCloses(POINT place) {
  Zembrit z;
  ASSERT_TRUE(StartShown(z));
  const POINT at = TopLeft(z.Dialog());
  EXPECT_EQ(at.x, place.x);
  EXPECT_EQ(at.y, place.y);
  z.SysCommand(SC_CLOSE);
  EXPECT_EQ(z.WaitExit(kWaitMs), 0u);
}

// A place away from the middle of each monitor in turn: whichever monitor holds the caption bar is
// the one that decides, not the one met last.
TEST(DialogAcrossMonitors, DISABLED_OpensAtAPlaceRememberedOnEachMonitor) {
  const std::vector<RECT> monitors = Monitors();
  ASSERT_EQ(monitors.size(), 2u) << "the step needs two monitors";
  for (const RECT& monitor : monitors) {
    const POINT place{monitor.left + 137, monitor.top + 91};
    SCOPED_TRACE(testing::Message() << "remembered at " << place.x << "," << place.y);
    testfiles::RemoveTree(testfiles::StorageFolder());
    ASSERT_TRUE(testfiles::WriteBytes(PositionPath(), NumberLine(place.x) + NumberLine(place.y)));

    OpensThereAndCloses(place);
  }
  testfiles::RemoveTree(testfiles::StorageFolder());
}

TEST(DialogAcrossMonitors, DISABLED_BackOnTheLeftMonitor) {
  const std::vector<RECT> monitors = Monitors();
  ASSERT_EQ(monitors.size(), 2u) << "the step needs two monitors";
  const RECT* left = LeftMonitor(monitors);
  ASSERT_NE(left, nullptr);
  OpensThereAndCloses(LeftMonitorPlace(*left));
  testfiles::RemoveTree(testfiles::StorageFolder());
}

}  // namespace
