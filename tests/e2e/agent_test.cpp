// Drives the real zembrit.exe built beside this binary as a user would: the agent's icon, its
// left click and balloon click, the tray menu and exit, the language switch and the save, with real
// fixture windows to put back.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_support.h"
#include "restore/entry.h"
#include "screenshot.h"
#include "storage/restore_list.h"
#include "test_files.h"
#include "ui/configurator/ids.h"
#include "ui/tray/tray_win.h"
#include "win32/wide_win.h"
#include "zembrit_driver.h"

namespace {

using zdriver::Zembrit;

constexpr DWORD kWaitMs = 10000;
using zdriver::kMessageBoxText;
constexpr char kFixtureExe[] = "agentfix.exe";

// ---------------------------------------------------------------------------------------------
// Files

using namespace testfiles;
using shots::Screenshot;

std::wstring StoragePath(const wchar_t* name) { return StorageFolder() + L"\\" + name; }
const std::wstring& ListPath() {
  static const std::wstring path = StoragePath(L"zembrit.cfg");
  return path;
}
const std::wstring& MarkerPath() {
  static const std::wstring path = StoragePath(L"zembrit.fr");
  return path;
}

std::string Entry(const std::string& title, const Geometry& geometry) {
  return ComposeEntry(std::string("[") + kFixtureExe + "]  " + title, geometry);
}

void WriteList(ScreenSize screen, const std::vector<std::string>& entries) {
  ASSERT_TRUE(WriteBytes(ListPath(), RestoreListBytes(entries, screen)));
}

// ---------------------------------------------------------------------------------------------

// Selects in the full list every program of the fixture, as the user would before pressing Add.
int SelectFixturePrograms(Zembrit& z) {
  const std::string label = std::string("[") + kFixtureExe + "]";
  const std::vector<std::string> items = z.ListTexts(IDC_FULL_LIST);
  int selected = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].rfind(label, 0) != 0) continue;
    z.Select(IDC_FULL_LIST, static_cast<int>(i) + 1);
    ++selected;
  }
  return selected;
}

HBITMAP LightImage(Zembrit& z) {
  return reinterpret_cast<HBITMAP>(SendMessageW(z.Control(IDC_LIGHT), STM_GETIMAGE, IMAGE_BITMAP, 0));
}

// The program exits cleanly through its tray menu and left no other box behind on the way, nor its
// icon. Wine's shell drops the icon of a destroyed window by itself, so there only the hand-over to
// the configurator, where the window lives on, shows a removal left out.
void ExpectCleanExit(Zembrit& z) {
  EXPECT_TRUE(z.Boxes().empty()) << "no message box but the exit confirmation";
  EXPECT_EQ(z.ExitConfirmed(), 0u);
  EXPECT_FALSE(z.IconPresent());
}

// Alpha's saved place, away from where its window opens.
constexpr Geometry kAlphaSaved{90, 70, 400, 280};

// The agent over one fixture window, Alpha, shown away from its saved place.
void StartAgentWithAlphaAway(fixture::Process& programs, Zembrit& z) {
  ASSERT_TRUE(programs.Start(Widen(kFixtureExe), {{"normal", fixture::Rect(500, 350, 300, 200), "Alpha"}}));
  WriteList(ThisScreen(), {Entry("Alpha", kAlphaSaved)});
  ASSERT_TRUE(z.StartSettled());
}

class Agent : public ::testing::Test {
 protected:
  void SetUp() override { RemoveTree(StorageFolder()); }
  void TearDown() override { RemoveTree(StorageFolder()); }
};

// A saved list makes it start as the agent, without any visible window; no list, as the configurator.
TEST_F(Agent, StartsAsTheAgentWithAListAndAsTheConfiguratorWithout) {
  const struct {
    const char* name;
    bool withList;
    const wchar_t* save;
  } cases[] = {
      {"with a list", true, L"Save 1 window size and position"},
      {"without a list", false, L"Save 0 window size and position"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveTree(StorageFolder());
    if (c.withList) WriteList(ThisScreen(), {"[notepad.exe]  Untitled  640x480 @ 100,120"});
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    EXPECT_EQ(z.DialogVisible(), !c.withList);
    EXPECT_EQ(z.IconPresent(), c.withList);
    EXPECT_EQ(fixture::ProcessWindows(z.Id(), true).empty(), c.withList) << "no visible window at all";
    EXPECT_FALSE(IsWindowEnabled(z.Control(IDC_SAVE)));
    EXPECT_EQ(z.ControlText(IDC_SAVE), c.save);
    ExpectCleanExit(z);
  }
}

TEST_F(Agent, SaveWritesTheListAndMinimiseHandsOverToTheAgent) {
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(Widen(kFixtureExe),
                             {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"},
                              {"normal", fixture::Rect(420, 300, 360, 240), "Beta"}}));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.DialogVisible());
  ASSERT_EQ(SelectFixturePrograms(z), 2);
  ASSERT_TRUE(z.Command(IDC_FULL_LIST));
  EXPECT_TRUE(IsWindowEnabled(z.Control(IDC_ADD)));
  ASSERT_TRUE(z.Command(IDC_ADD));
  EXPECT_TRUE(IsWindowVisible(z.Control(IDC_UNSAVED)));
  EXPECT_EQ(z.ControlText(IDC_SAVE), L"Save 2 windows sizes and positions");
  ASSERT_TRUE(z.Command(IDC_SAVE));

  const std::string expected =
      RestoreListBytes({Entry("Alpha", fixture::WindowGeometry(programs.Window("Alpha"))),
                        Entry("Beta", fixture::WindowGeometry(programs.Window("Beta")))});
  EXPECT_EQ(ReadBytes(ListPath()), expected);
  EXPECT_FALSE(IsWindowVisible(z.Control(IDC_UNSAVED)));
  EXPECT_FALSE(IsWindowEnabled(z.Control(IDC_SAVE)));

  ASSERT_TRUE(z.Send(WM_SYSCOMMAND, SC_MINIMIZE, 0));
  EXPECT_FALSE(z.DialogVisible());
  EXPECT_FALSE(IsIconic(z.Dialog())) << "hidden, not minimised";
  EXPECT_TRUE(z.IconPresent());
  ExpectCleanExit(z);
}

TEST_F(Agent, LeftClickPutsWindowsBackAndKeepsMinimisedAndMaximised) {
  const Geometry normalSaved{70, 90, 420, 260};
  const Geometry minSaved{500, 110, 300, 220};
  const Geometry maxSaved{150, 400, 380, 240};
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(Widen(kFixtureExe),
                             {{"normal", fixture::Rect(300, 250, 500, 300), "Alpha"},
                              {"min", fixture::Rect(20, 20, 200, 150), "Beta"},
                              {"max", fixture::Rect(600, 500, 250, 180), "Gamma"}}));
  WriteList(ThisScreen(), {Entry("Alpha", normalSaved), Entry("Beta", minSaved), Entry("Gamma", maxSaved),
                              "[ghost.exe]  Nowhere  300x200 @ 10,10"});
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.Tray(WM_LBUTTONUP));

  const HWND alpha = programs.Window("Alpha");
  const HWND beta = programs.Window("Beta");
  const HWND gamma = programs.Window("Gamma");
  for (HWND w : {alpha, beta, gamma}) ASSERT_TRUE(fixture::Synchronise(w));
  EXPECT_EQ(fixture::WindowGeometry(alpha), normalSaved);
  EXPECT_FALSE(IsIconic(alpha) || IsZoomed(alpha));
  EXPECT_TRUE(IsIconic(beta));
  EXPECT_TRUE(IsZoomed(gamma));

  // 3 restored, 1 failed: two lines and the failed program's line.
  EXPECT_TRUE(zdriver::WaitForBalloon(L"3 windows restored\r1 window could not be restored:\r- ghost.exe"))
      << zdriver::ShownTexts(true);
  for (HWND balloon : zdriver::ShownTooltips(true)) shots::Drawn(balloon);
  EXPECT_TRUE(Screenshot("balloon_report"));
  // Wine answers GetWindowPlacement for another process's window with its current rectangle, so
  // the normal rectangle is checked the way the user sees it: by restoring the window.
  EXPECT_EQ(fixture::RestoredGeometry(beta, minSaved), minSaved);
  EXPECT_EQ(fixture::RestoredGeometry(gamma, maxSaved), maxSaved);
  ExpectCleanExit(z);
}

// Thirty programs that are not running, clicked for: the report balloon names as many as fit in its
// 254 characters, each whole, and ends where a line ends.
TEST_F(Agent, LongReportBalloonEndsOnAWholeLine) {
  constexpr size_t kBalloonChars = 254;
  constexpr int kMissing = 30;
  std::vector<std::string> entries;
  std::wstring full = std::to_wstring(kMissing) + L" windows could not be restored:";
  for (int n = 1; n <= kMissing; ++n) {
    const std::string exe = (n < 10 ? "missing-program-0" : "missing-program-") + std::to_string(n) + ".exe";
    entries.push_back("[" + exe + "]  Missing  640x480 @ 0,0");
    full += L"\r- " + Widen(exe);
  }
  WriteList(ThisScreen(), entries);
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.Tray(WM_LBUTTONUP));

  const std::wstring heading = full.substr(0, full.find(L'\r'));
  std::wstring shown;
  ASSERT_TRUE(fixture::WaitUntil(
      [&] {
        for (HWND balloon : zdriver::ShownTooltips(true))
          if ((shown = zdriver::TextOf(balloon)).rfind(heading, 0) == 0) return true;
        return false;
      },
      kWaitMs))
      << zdriver::ShownTexts(true);
  ASSERT_LT(shown.size(), full.size());
  EXPECT_EQ(full.substr(0, shown.size()), shown);
  EXPECT_EQ(full[shown.size()], L'\r') << "a cut line: " << Narrow(shown.substr(shown.rfind(L'\r') + 1));
  EXPECT_LE(shown.size(), kBalloonChars);
  const size_t nextLineEnd = full.find(L'\r', shown.size() + 1);
  EXPECT_GT(nextLineEnd == std::wstring::npos ? full.size() : nextLineEnd, kBalloonChars) << "all that fit";
  ExpectCleanExit(z);
}

constexpr wchar_t kScreenWarning[] =
    L"Current screen(s) configuration is different from origin.\rClick this baloon to force zembrit anyway.";

// A click on the balloon forces the restore the screen check held back, and only that.
TEST_F(Agent, BalloonClickRestoresOnlyAListSavedForAnotherScreen) {
  const Geometry saved{90, 70, 400, 280};
  const Geometry away{500, 350, 300, 200};
  ScreenSize other = ThisScreen();
  other.width += 100;
  const struct {
    const char* name;
    ScreenSize screen;
    Geometry after;
  } cases[] = {
      {"another screen", other, saved},
      {"the same screen", ThisScreen(), away},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fixture::Process programs;
    ASSERT_TRUE(programs.Start(Widen(kFixtureExe), {{"normal", fixture::Rect(away), "Alpha"}}));
    WriteList(c.screen, {Entry("Alpha", saved)});
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    const HWND alpha = programs.Window("Alpha");
    ASSERT_TRUE(z.Tray(NIN_BALLOONUSERCLICK));
    ASSERT_TRUE(fixture::Synchronise(alpha));
    EXPECT_EQ(fixture::WindowGeometry(alpha), c.after);
    ExpectCleanExit(z);
  }
}

// Every click checks the screen against the list as the file holds it then: the list rewritten
// while the agent runs, for this screen, then another, then this one again.
TEST_F(Agent, EveryClickChecksTheScreenAgainstTheListAsItIsThen) {
  const Geometry first{90, 70, 400, 280};
  const Geometry second{120, 140, 360, 240};
  const Geometry third{60, 50, 420, 300};
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(Widen(kFixtureExe), {{"normal", fixture::Rect(500, 350, 300, 200), "Alpha"}}));
  const HWND alpha = programs.Window("Alpha");
  WriteList(ThisScreen(), {Entry("Alpha", {10, 10, 200, 150})});
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ScreenSize other = ThisScreen();
  other.height += 1;

  const struct {
    const char* name;
    ScreenSize screen;
    Geometry saved;
    Geometry after;
    const wchar_t* balloon;
  } clicks[] = {
      {"this screen", ThisScreen(), first, first, L"1 window restored"},
      {"another screen", other, second, first, kScreenWarning},
      {"this screen again", ThisScreen(), third, third, L"1 window restored"},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.name);
    WriteList(c.screen, {Entry("Alpha", c.saved)});
    ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
    ASSERT_TRUE(fixture::Synchronise(alpha));
    EXPECT_EQ(fixture::WindowGeometry(alpha), c.after);
    EXPECT_TRUE(zdriver::WaitForBalloon(c.balloon)) << zdriver::ShownTexts(true);
    if (c.balloon == kScreenWarning) {
      for (HWND balloon : zdriver::ShownTooltips(true)) shots::Drawn(balloon);
      EXPECT_TRUE(Screenshot("balloon_warning"));
    }
  }
  ExpectCleanExit(z);
}

// With an unsaved entry, so that the notice and the Save caption switch too.
TEST_F(Agent, LanguageMenuSwitchesToFrenchAndBack) {
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(Widen(kFixtureExe), {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_EQ(SelectFixturePrograms(z), 1);
  ASSERT_TRUE(z.Command(IDC_ADD));
  ASSERT_TRUE(IsWindowVisible(z.Control(IDC_UNSAVED)));
  EXPECT_TRUE(Screenshot("configurator_en"));

  ASSERT_TRUE(z.Command(CMD_FRENCH));
  EXPECT_EQ(ReadBytes(MarkerPath()), "anticonstitutionnellement\r\n");
  EXPECT_EQ(z.ControlText(IDC_FULL_CAPTION), L"Liste compl\u00e8te des programmes avec une fen\u00eatre visible :");
  EXPECT_EQ(z.ControlText(IDC_UNSAVED), L"Non sauv\u00e9");
  EXPECT_EQ(z.ControlText(IDC_RESTORE_CAPTION), L"Progs \u00e0 restaurer :");
  EXPECT_EQ(z.ControlText(IDC_SAVE), L"Sauver les taille et position de 1 fen\u00eatre");
  EXPECT_TRUE(IsWindowVisible(z.Control(IDC_UNSAVED)));
  EXPECT_TRUE(Screenshot("configurator_fr"));

  ASSERT_TRUE(z.Command(CMD_ENGLISH));
  EXPECT_FALSE(Exists(MarkerPath()));
  EXPECT_EQ(z.ControlText(IDC_FULL_CAPTION), L"Full list of programs with a visible window :");
  EXPECT_EQ(z.ControlText(IDC_UNSAVED), L"Changes not saved");
  EXPECT_EQ(z.ControlText(IDC_RESTORE_CAPTION), L"Programs to restore :");
  EXPECT_EQ(z.ControlText(IDC_SAVE), L"Save 1 window size and position");
  ExpectCleanExit(z);
}

TEST_F(Agent, ExitAsksAndOnlyYesEndsTheProgram) {
  WriteList(ThisScreen(), {"[notepad.exe]  Untitled  640x480 @ 100,120"});
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());

  PostMessageW(z.Dialog(), WM_COMMAND, CMD_EXIT, 0);
  HWND box = z.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(zdriver::TextOf(box), L"Exiting zembrit");
  EXPECT_EQ(zdriver::TextOf(GetDlgItem(box, kMessageBoxText)), L"Are you sure you want to exit zembrit ?");
  PostMessageW(box, WM_COMMAND, IDNO, 0);
  EXPECT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
  ASSERT_TRUE(z.Synchronise());
  EXPECT_EQ(z.WaitExit(0), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_TRUE(z.IconPresent());

  ExpectCleanExit(z);
}

TEST_F(Agent, TrayMenuOpensAtTheIconAndConfigurationComesBack) {
  WriteList(ThisScreen(), {"[notepad.exe]  Untitled  640x480 @ 100,120"});
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  PostMessageW(z.Dialog(), kTrayMessage, 0, WM_RBUTTONUP);
  const HWND menu = z.WaitForMenu();
  ASSERT_NE(menu, nullptr);
  shots::Drawn(menu);
  EXPECT_TRUE(Screenshot("tray_menu"));
  PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindowVisible(menu); }, kWaitMs));

  ASSERT_TRUE(z.Command(CMD_CONFIG));
  EXPECT_TRUE(z.DialogVisible());
  EXPECT_FALSE(z.IconPresent());
  EXPECT_FALSE(IsWindowEnabled(z.Control(IDC_ADD)));
  ExpectCleanExit(z);
}

// The icon sets no version, so the shell tells it of a keyboard as of a right click: Enter or
// Space on the icon selected with Windows key + B and the arrows, the menu key and Shift+F10 all
// send WM_RBUTTONDOWN, then WM_RBUTTONUP. The menu opens, and its keys reach the restore a left
// click makes and the dialog.
TEST_F(Agent, KeyboardReachesTheRestoreAndTheDialogThroughTheIconsMenu) {
  fixture::Process programs;
  Zembrit z;
  ASSERT_NO_FATAL_FAILURE(StartAgentWithAlphaAway(programs, z));
  const HWND alpha = programs.Window("Alpha");

  // The menu's items from the top, as the arrow keys walk them: Restore, Configuration, (a
  // separator, passed over), Exit.
  const auto pickWithKeys = [&](int downs) {
    PostMessageW(z.Dialog(), kTrayMessage, z.Icon().id(), WM_RBUTTONDOWN);
    PostMessageW(z.Dialog(), kTrayMessage, z.Icon().id(), WM_RBUTTONUP);
    const HWND menu = z.WaitForMenu();
    if (!menu) return false;
    for (int i = 0; i < downs; ++i) PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    return fixture::WaitUntil([&] { return !IsWindowVisible(menu); }, kWaitMs);
  };

  ASSERT_TRUE(pickWithKeys(1));
  EXPECT_TRUE(zdriver::WaitForBalloon(L"1 window restored")) << zdriver::ShownTexts(true);
  ASSERT_TRUE(fixture::Synchronise(alpha));
  EXPECT_EQ(fixture::WindowGeometry(alpha), kAlphaSaved);
  EXPECT_TRUE(z.IconPresent());
  EXPECT_FALSE(z.DialogVisible());

  ASSERT_TRUE(pickWithKeys(2));
  EXPECT_TRUE(fixture::WaitUntil([&] { return z.DialogVisible(); }, kWaitMs));
  EXPECT_FALSE(z.IconPresent());
  ExpectCleanExit(z);
}

// The shell announces itself anew after a restart; a resident agent must put its icon back, and
// the configurator must not grow one.
TEST_F(Agent, TaskbarCreatedPutsTheIconBackOnlyInAgentMode) {
  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  WriteList(ThisScreen(), {"[notepad.exe]  Untitled  640x480 @ 100,120"});
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  z.RemoveIconBehindItsBack();
  ASSERT_FALSE(z.IconPresent());
  ASSERT_TRUE(z.Send(taskbarCreated, 0, 0));
  EXPECT_TRUE(z.IconPresent());

  ASSERT_TRUE(z.Command(CMD_CONFIG));
  ASSERT_FALSE(z.IconPresent());
  ASSERT_TRUE(z.Send(taskbarCreated, 0, 0));
  EXPECT_FALSE(z.IconPresent());
  ExpectCleanExit(z);
}

// A list that did not reach the disk must keep looking unsaved, and the user is told at once, in the
// language in force, which file could not be written and why.
TEST_F(Agent, FailedSaveKeepsTheListMarkedUnsaved) {
  struct Case {
    const char* name;
    bool holdTarget;  // else the list file is read-only
    bool french;
    DWORD reason;
    const wchar_t* caption;
    const wchar_t* lead;
  };
  const Case cases[] = {
      {"read-only list file, in English", false, false, ERROR_ACCESS_DENIED, L"zembrit: list not saved",
       L"The restore list could not be saved in this file:"},
      // Wine refuses to replace a file another program holds open as access denied.
      {"file held open without sharing, in French", true, true, ERROR_ACCESS_DENIED,
       L"zembrit : liste non sauv\u00e9e",
       L"La liste de restauration n'a pas pu \u00eatre sauv\u00e9e dans ce fichier :"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveTree(StorageFolder());
    fixture::Process programs;
    ASSERT_TRUE(programs.Start(Widen(kFixtureExe), {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    if (c.french) ASSERT_TRUE(z.Command(CMD_FRENCH));
    ASSERT_EQ(SelectFixturePrograms(z), 1);
    ASSERT_TRUE(z.Command(IDC_ADD));
    const HBITMAP light = LightImage(z);

    HANDLE held = INVALID_HANDLE_VALUE;
    const std::string old = "old";  // anything but what the save writes
    EXPECT_TRUE(WriteBytes(ListPath(), old));
    if (c.holdTarget) {
      held = CreateFileW(ListPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE);
    } else {
      ASSERT_TRUE(SetFileAttributesW(ListPath().c_str(), FILE_ATTRIBUTE_READONLY));
    }
    z.PostCommand(IDC_SAVE);
    if (c.holdTarget) {
      // What the held file holds cannot be read: the save asks before it replaces it.
      const HWND question = z.WaitForBox();
      ASSERT_NE(question, nullptr);
      EXPECT_EQ(zdriver::TextOf(question), L"zembrit : remplacer le fichier de liste ?");
      PostMessageW(question, WM_COMMAND, IDYES, 0);
      ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindow(question); }, kWaitMs));
    }
    const HWND box = z.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(zdriver::TextOf(box), c.caption);
    EXPECT_EQ(zdriver::TextOf(GetDlgItem(box, kMessageBoxText)),
              std::wstring(c.lead) + L"\r\n" + ListPath() + L"\r\n\r\n" + zdriver::SystemReason(c.reason));
    EXPECT_EQ(GetWindow(box, GW_OWNER), z.Dialog()) << "the dialog waits for the answer";
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
    EXPECT_TRUE(IsWindowVisible(z.Control(IDC_UNSAVED)));
    EXPECT_TRUE(IsWindowEnabled(z.Control(IDC_SAVE)));
    EXPECT_EQ(LightImage(z), light);
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    EXPECT_EQ(ReadBytes(ListPath()), old);

    // Once the way is clear the same button saves.
    SetFileAttributesW(ListPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(z.Command(IDC_SAVE));
    EXPECT_FALSE(IsWindowVisible(z.Control(IDC_UNSAVED)));
    EXPECT_FALSE(IsWindowEnabled(z.Control(IDC_SAVE)));
    const std::string alpha = Entry("Alpha", fixture::WindowGeometry(programs.Window("Alpha")));
    EXPECT_EQ(ReadBytes(ListPath()), RestoreListBytes({alpha}));
    ASSERT_TRUE(z.Command(CMD_ENGLISH));  // the exit confirmation is looked for by its English caption
    ExpectCleanExit(z);
  }
}

// Helper for tray_click.sh: waits for the X side to click the icon with the real mouse.
TEST_F(Agent, DISABLED_RealClickOnTheIcon) {
  wchar_t request[MAX_PATH] = {};
  ASSERT_GT(GetEnvironmentVariableW(L"ZEMBRIT_CLICK_REQUEST", request, MAX_PATH), 0u);
  fixture::Process programs;
  Zembrit z;
  ASSERT_NO_FATAL_FAILURE(StartAgentWithAlphaAway(programs, z));

  HWND icon = nullptr;
  ASSERT_TRUE(fixture::WaitUntil([&] { return (icon = zdriver::IconWindow()) != nullptr; }, kWaitMs));
  const POINT at = zdriver::Centre(icon);
  const std::string centre = std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
  EXPECT_TRUE(WriteBytes(std::wstring(request) + L".tmp", centre));
  MoveFileW((std::wstring(request) + L".tmp").c_str(), request);

  const HWND alpha = programs.Window("Alpha");
  EXPECT_TRUE(fixture::WaitUntil(
      [&] { return fixture::Synchronise(alpha) && fixture::WindowGeometry(alpha) == kAlphaSaved; }, 20000))
      << ::testing::PrintToString(fixture::WindowGeometry(alpha));
  ExpectCleanExit(z);
}
}  // namespace
