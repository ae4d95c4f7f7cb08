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
#include "storage/restore_list.h"
#include "test_files.h"
#include "ui/configurator/ids.h"
#include "ui/tray/tray_win.h"
#include "zembrit_driver.h"

namespace {

constexpr DWORD kWaitMs = 10000;
// The text of a message box is its static control of ID -1.
constexpr int kMessageBoxText = 0xFFFF;
constexpr char kFixtureExe[] = "agentfix.exe";

// ---------------------------------------------------------------------------------------------
// Files

using namespace testfiles;

std::wstring StoragePath(const wchar_t* name) { return StorageFolder() + L"\\" + name; }
const std::wstring& ListPath() {
  static const std::wstring path = StoragePath(L"zembrit.cfg");
  return path;
}
const std::wstring& MarkerPath() {
  static const std::wstring path = StoragePath(L"zembrit.fr");
  return path;
}

struct ScreenSize {
  int width;
  int height;
};

ScreenSize VirtualScreen() {
  return {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

std::string Entry(const std::string& title, const Geometry& geometry) {
  return ComposeEntry(std::string("[") + kFixtureExe + "]  " + title, geometry);
}

void WriteList(ScreenSize screen, const std::vector<std::string>& entries) {
  ASSERT_TRUE(WriteBytes(ListPath(), ComposeRestoreListFile(screen.width, screen.height, entries)));
}

// ---------------------------------------------------------------------------------------------
// Windows of other processes

std::wstring ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return name;
}

std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return L"<hung>";
  std::wstring text(length + 1, L'\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                      2000, &got);
  text.resize(got);
  return text;
}

std::vector<HWND> WindowsOfClass(DWORD processId, const wchar_t* className) {
  std::vector<HWND> found;
  for (HWND w : fixture::ProcessWindows(processId, false))
    if (ClassOf(w) == className) found.push_back(w);
  return found;
}

// ---------------------------------------------------------------------------------------------
// The program under test

class Zembrit {
 public:
  Zembrit() = default;
  Zembrit(const Zembrit&) = delete;
  Zembrit& operator=(const Zembrit&) = delete;
  ~Zembrit() {
    if (!process_.Running()) return;
    TerminateProcess(process_.Handle(), 1);
    WaitForSingleObject(process_.Handle(), 5000);
    // A killed program leaves its icon behind until the shell notices; the next test must not see it.
    RemoveIconBehindItsBack();
  }

  // Starts the program and waits until it has settled in one of its two modes.
  bool Start() {
    if (!process_.Start()) return false;
    WaitForInputIdle(process_.Handle(), kWaitMs);
    if (!fixture::WaitUntil([&] { return (dialog_ = FindDialog()) != nullptr; }, kWaitMs)) return false;
    iconId_ = static_cast<UINT>(GetWindowLongPtrW(dialog_, GWLP_HINSTANCE));
    if (!fixture::WaitUntil([&] { return IsWindowVisible(dialog_) || IconPresent(); }, kWaitMs)) return false;
    return Synchronise();
  }

  HWND Dialog() const { return dialog_; }
  DWORD Id() const { return process_.Id(); }
  HWND Control(int id) const { return GetDlgItem(dialog_, id); }
  std::wstring ControlText(int id) const { return TextOf(Control(id)); }
  bool DialogVisible() const { return IsWindowVisible(dialog_) != FALSE; }

  bool Synchronise() const { return fixture::Synchronise(dialog_, kWaitMs); }

  // Runs a message through the event handler and returns when it has been handled.
  bool Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(dialog_, message, wParam, lParam, SMTO_NORMAL, 20000, &result) != 0;
  }
  bool Command(int id) const { return Send(WM_COMMAND, static_cast<WPARAM>(id), 0); }
  bool Tray(UINT event) const { return Send(kTrayMessage, iconId_, event); }

  // Asks the shell whether the icon of this program is in the notification area: a modification
  // that changes nothing succeeds exactly for an icon that exists.
  bool IconPresent() const {
    NOTIFYICONDATAW probe = {};
    probe.cbSize = sizeof(probe);
    probe.hWnd = dialog_;
    probe.uID = iconId_;
    return Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
  }
  // What a restart of the shell does to the program's icon.
  void RemoveIconBehindItsBack() const {
    NOTIFYICONDATAW record = {};
    record.cbSize = sizeof(record);
    record.hWnd = dialog_;
    record.uID = iconId_;
    Shell_NotifyIconW(NIM_DELETE, &record);
  }

  // Dialog boxes of the process other than the configurator, e.g. message boxes.
  std::vector<HWND> OtherBoxes() const {
    std::vector<HWND> boxes;
    for (HWND w : WindowsOfClass(Id(), L"#32770"))
      if (w != dialog_ && IsWindowVisible(w)) boxes.push_back(w);
    return boxes;
  }
  HWND WaitForBox() const {
    HWND box = nullptr;
    fixture::WaitUntil(
        [&] {
          const std::vector<HWND> boxes = OtherBoxes();
          box = boxes.empty() ? nullptr : boxes.front();
          return box != nullptr;
        },
        kWaitMs);
    return box;
  }

  DWORD WaitExit(DWORD milliseconds) const { return process_.WaitExit(milliseconds); }

  // Tray menu Exit, answered Yes; returns the exit code.
  DWORD Exit() const {
    PostMessageW(dialog_, WM_COMMAND, CMD_EXIT, 0);
    HWND box = WaitForBox();
    if (!box) return STILL_ACTIVE;
    PostMessageW(box, WM_COMMAND, IDYES, 0);
    return WaitExit(kWaitMs);
  }

 private:
  HWND FindDialog() const {
    for (HWND w : WindowsOfClass(Id(), L"#32770"))
      if (TextOf(w).rfind(L"zembrit ", 0) == 0) return w;
    return nullptr;
  }

  zdriver::Zembrit process_;  // the process alone; the dialog and icon are followed here
  HWND dialog_ = nullptr;
  UINT iconId_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Screenshots, taken by the X side's import into screenshots/ beside this binary's build tree
// (build/screenshots for build/win64).

std::wstring ScreenshotFolder() {
  const std::wstring folder = BinaryFolder();
  return folder.substr(0, folder.find_last_of(L'\\')) + L"\\screenshots";
}

std::string UnixPath(const std::wstring& windowsPath) {
  // The Z: drive maps the Unix root.
  std::wstring path = windowsPath;
  if (path.size() > 2 && (path[0] == L'Z' || path[0] == L'z') && path[1] == L':') path = path.substr(2);
  for (wchar_t& c : path)
    if (c == L'\\') c = L'/';
  std::string narrow;
  for (wchar_t c : path) narrow += static_cast<char>(c);
  return narrow;
}

bool Screenshot(const std::string& name) {
  CreateDirectoryW(ScreenshotFolder().c_str(), nullptr);
  const std::wstring target = ScreenshotFolder() + L"\\" + fixture::WidenAnsi(name) + L".png";
  DeleteFileW(target.c_str());
  std::wstring commandLine = L"/usr/bin/import -window root " + fixture::WidenAnsi(UnixPath(target));
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  WaitForSingleObject(info.hProcess, 20000);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return fixture::WaitUntil([&] { return Exists(target); }, 5000);
}

// The shell's balloon: a visible balloon tooltip of the tray's process.
HWND VisibleBalloon() {
  HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
  DWORD shell = 0;
  GetWindowThreadProcessId(tray, &shell);
  for (HWND w : WindowsOfClass(shell, L"tooltips_class32"))
    if (IsWindowVisible(w) && (GetWindowLongW(w, GWL_STYLE) & TTS_BALLOON)) return w;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------

std::wstring ListItem(HWND list, int index) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(list, LB_GETTEXTLEN, index, 0, SMTO_NORMAL, 2000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]), SMTO_NORMAL, 2000, &got);
  text.resize(got);
  return text;
}

// Selects in the full list every program of the fixture, as the user would before pressing Add.
int SelectFixturePrograms(const Zembrit& z) {
  const HWND list = z.Control(IDC_FULL_LIST);
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  const std::wstring label = L"[" + fixture::WidenAnsi(kFixtureExe) + L"]";
  int selected = 0;
  for (int i = 0; i < count; ++i) {
    if (ListItem(list, i).rfind(label, 0) != 0) continue;
    SendMessageW(list, LB_SETSEL, TRUE, i);
    ++selected;
  }
  return selected;
}

HBITMAP LightImage(const Zembrit& z) {
  return reinterpret_cast<HBITMAP>(SendMessageW(z.Control(IDC_LIGHT), STM_GETIMAGE, IMAGE_BITMAP, 0));
}

// The program exits cleanly through its tray menu and left no other box behind on the way.
void ExpectCleanExit(const Zembrit& z) {
  EXPECT_TRUE(z.OtherBoxes().empty()) << "no message box but the exit confirmation";
  EXPECT_EQ(z.Exit(), 0u);
  EXPECT_FALSE(z.IconPresent());
}

class Agent : public ::testing::Test {
 protected:
  void SetUp() override { RemoveTree(StorageFolder()); }
  void TearDown() override { RemoveTree(StorageFolder()); }
};

TEST_F(Agent, StartsHiddenWithItsIconWhenAListIsSaved) {
  WriteList(VirtualScreen(), {"[notepad.exe]  Untitled  640x480 @ 100,120"});
  Zembrit z;
  ASSERT_TRUE(z.Start());
  EXPECT_FALSE(z.DialogVisible());
  EXPECT_TRUE(z.IconPresent());
  EXPECT_TRUE(fixture::ProcessWindows(z.Id(), true).empty()) << "no visible window at all";
  EXPECT_EQ(z.ControlText(IDC_SAVE), L"Save 1 window size and position");
  ExpectCleanExit(z);
}

TEST_F(Agent, StartsAsTheConfiguratorWithoutAList) {
  Zembrit z;
  ASSERT_TRUE(z.Start());
  EXPECT_TRUE(z.DialogVisible());
  EXPECT_FALSE(z.IconPresent());
  EXPECT_FALSE(IsWindowEnabled(z.Control(IDC_SAVE)));
  EXPECT_EQ(z.ControlText(IDC_SAVE), L"Save 0 window size and position");
  ExpectCleanExit(z);
}

TEST_F(Agent, SaveWritesTheListAndMinimiseHandsOverToTheAgent) {
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(fixture::WidenAnsi(kFixtureExe),
                             {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"},
                              {"normal", fixture::Rect(420, 300, 360, 240), "Beta"}}));
  Zembrit z;
  ASSERT_TRUE(z.Start());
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
  ASSERT_TRUE(programs.Start(fixture::WidenAnsi(kFixtureExe),
                             {{"normal", fixture::Rect(300, 250, 500, 300), "Alpha"},
                              {"min", fixture::Rect(20, 20, 200, 150), "Beta"},
                              {"max", fixture::Rect(600, 500, 250, 180), "Gamma"}}));
  WriteList(VirtualScreen(), {Entry("Alpha", normalSaved), Entry("Beta", minSaved), Entry("Gamma", maxSaved),
                              "[ghost.exe]  Nowhere  300x200 @ 10,10"});
  Zembrit z;
  ASSERT_TRUE(z.Start());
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
  EXPECT_TRUE(fixture::WaitUntil([] { return VisibleBalloon() != nullptr; }, kWaitMs));
  Sleep(300);
  EXPECT_TRUE(Screenshot("balloon_report"));
  // Wine answers GetWindowPlacement for another process's window with its current rectangle, so
  // the normal rectangle is checked the way the user sees it: by restoring the window.
  for (HWND w : {beta, gamma}) {
    ShowWindow(w, SW_RESTORE);
    ASSERT_TRUE(fixture::Synchronise(w));
  }
  EXPECT_EQ(fixture::WindowGeometry(beta), minSaved);
  EXPECT_EQ(fixture::WindowGeometry(gamma), maxSaved);
  ExpectCleanExit(z);
}

TEST_F(Agent, OtherScreenSizeOnlyWarnsUntilTheBalloonIsClicked) {
  const Geometry saved{90, 70, 400, 280};
  const Geometry away{500, 350, 300, 200};
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(fixture::WidenAnsi(kFixtureExe), {{"normal", fixture::Rect(away), "Alpha"}}));
  ScreenSize other = VirtualScreen();
  other.width += 100;
  WriteList(other, {Entry("Alpha", saved)});
  Zembrit z;
  ASSERT_TRUE(z.Start());
  const HWND alpha = programs.Window("Alpha");

  ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
  ASSERT_TRUE(fixture::Synchronise(alpha));
  EXPECT_EQ(fixture::WindowGeometry(alpha), away);
  EXPECT_TRUE(fixture::WaitUntil([] { return VisibleBalloon() != nullptr; }, kWaitMs));
  Sleep(300);
  EXPECT_TRUE(Screenshot("balloon_warning"));

  ASSERT_TRUE(z.Tray(NIN_BALLOONUSERCLICK));
  ASSERT_TRUE(fixture::Synchronise(alpha));
  EXPECT_EQ(fixture::WindowGeometry(alpha), saved);
  ExpectCleanExit(z);
}

TEST_F(Agent, BalloonClickWithTheSameScreenDoesNothing) {
  const Geometry away{500, 350, 300, 200};
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(fixture::WidenAnsi(kFixtureExe), {{"normal", fixture::Rect(away), "Alpha"}}));
  WriteList(VirtualScreen(), {Entry("Alpha", {90, 70, 400, 280})});
  Zembrit z;
  ASSERT_TRUE(z.Start());
  ASSERT_TRUE(z.Tray(NIN_BALLOONUSERCLICK));
  ASSERT_TRUE(fixture::Synchronise(programs.Window("Alpha")));
  EXPECT_EQ(fixture::WindowGeometry(programs.Window("Alpha")), away);
  ExpectCleanExit(z);
}

// With an unsaved entry, so that the notice and the Save caption switch too.
TEST_F(Agent, LanguageMenuSwitchesToFrenchAndBack) {
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(fixture::WidenAnsi(kFixtureExe), {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
  Zembrit z;
  ASSERT_TRUE(z.Start());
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
  WriteList(VirtualScreen(), {"[notepad.exe]  Untitled  640x480 @ 100,120"});
  Zembrit z;
  ASSERT_TRUE(z.Start());

  PostMessageW(z.Dialog(), WM_COMMAND, CMD_EXIT, 0);
  HWND box = z.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box), L"Exiting zembrit");
  EXPECT_EQ(TextOf(GetDlgItem(box, kMessageBoxText)), L"Are you sure you want to exit zembrit ?");
  PostMessageW(box, WM_COMMAND, IDNO, 0);
  EXPECT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
  ASSERT_TRUE(z.Synchronise());
  EXPECT_EQ(z.WaitExit(0), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_TRUE(z.IconPresent());

  ExpectCleanExit(z);
}

TEST_F(Agent, TrayMenuOpensAtTheIconAndConfigurationComesBack) {
  WriteList(VirtualScreen(), {"[notepad.exe]  Untitled  640x480 @ 100,120"});
  Zembrit z;
  ASSERT_TRUE(z.Start());
  PostMessageW(z.Dialog(), kTrayMessage, 0, WM_RBUTTONUP);
  HWND menu = nullptr;
  ASSERT_TRUE(fixture::WaitUntil(
      [&] {
        for (HWND w : WindowsOfClass(z.Id(), L"#32768"))
          if (IsWindowVisible(w)) menu = w;
        return menu != nullptr;
      },
      kWaitMs));
  Sleep(200);
  EXPECT_TRUE(Screenshot("tray_menu"));
  PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindowVisible(menu); }, kWaitMs));

  ASSERT_TRUE(z.Command(CMD_CONFIG));
  EXPECT_TRUE(z.DialogVisible());
  EXPECT_FALSE(z.IconPresent());
  EXPECT_FALSE(IsWindowEnabled(z.Control(IDC_ADD)));
  ExpectCleanExit(z);
}

// The shell announces itself anew after a restart; a resident agent must put its icon back, and
// the configurator must not grow one.
TEST_F(Agent, TaskbarCreatedPutsTheIconBackOnlyInAgentMode) {
  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  WriteList(VirtualScreen(), {"[notepad.exe]  Untitled  640x480 @ 100,120"});
  Zembrit z;
  ASSERT_TRUE(z.Start());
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

// A list that did not reach the disk must keep looking unsaved.
TEST_F(Agent, FailedSaveKeepsTheListMarkedUnsaved) {
  struct Case {
    const char* name;
    bool holdTarget;  // else the list file is read-only
  };
  for (const Case& c : {Case{"read-only list file", false}, Case{"file held open without sharing", true}}) {
    SCOPED_TRACE(c.name);
    RemoveTree(StorageFolder());
    fixture::Process programs;
    ASSERT_TRUE(programs.Start(fixture::WidenAnsi(kFixtureExe), {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
    Zembrit z;
    ASSERT_TRUE(z.Start());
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
    ASSERT_TRUE(z.Command(IDC_SAVE));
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
    ExpectCleanExit(z);
  }
}

TEST_F(Agent, FrenchThatCannotBeWrittenLeavesTheTextsEnglish) {
  Zembrit z;
  ASSERT_TRUE(z.Start());
  // A file in place of the storage folder: the marker has nowhere to go.
  RemoveTree(StorageFolder());
  EXPECT_TRUE(WriteBytes(StorageFolder(), ""));
  EXPECT_TRUE(z.Command(CMD_FRENCH));
  EXPECT_FALSE(Exists(MarkerPath()));
  EXPECT_EQ(z.ControlText(IDC_RESTORE_CAPTION), L"Programs to restore :");
  EXPECT_EQ(z.ControlText(IDC_SAVE), L"Save 0 window size and position");
  ExpectCleanExit(z);
  EXPECT_TRUE(DeleteFileW(StorageFolder().c_str()));
}

// Helper for tray_click.sh: waits for the X side to click the icon with the real mouse.
TEST_F(Agent, DISABLED_RealClickOnTheIcon) {
  wchar_t request[MAX_PATH] = {};
  ASSERT_GT(GetEnvironmentVariableW(L"ZEMBRIT_CLICK_REQUEST", request, MAX_PATH), 0u);
  const Geometry saved{90, 70, 400, 280};
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(fixture::WidenAnsi(kFixtureExe), {{"normal", fixture::Rect(500, 350, 300, 200), "Alpha"}}));
  WriteList(VirtualScreen(), {Entry("Alpha", saved)});
  Zembrit z;
  ASSERT_TRUE(z.Start());

  // Wine's tray without a desktop tray manager: one small window per icon in a stand-alone tray.
  HWND icon = nullptr;
  DWORD shell = 0;
  GetWindowThreadProcessId(FindWindowW(L"Shell_TrayWnd", nullptr), &shell);
  ASSERT_TRUE(fixture::WaitUntil(
      [&] {
        for (HWND tray : fixture::ProcessWindows(shell, true))
          for (HWND c = GetWindow(tray, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (IsWindowVisible(c) && ClassOf(c).find(L"tray_icon") != std::wstring::npos) icon = c;
        return icon != nullptr;
      },
      kWaitMs));
  const RECT r = fixture::WindowRect(icon);
  const std::string centre =
      std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) + "\n";
  EXPECT_TRUE(WriteBytes(std::wstring(request) + L".tmp", centre));
  MoveFileW((std::wstring(request) + L".tmp").c_str(), request);

  const HWND alpha = programs.Window("Alpha");
  EXPECT_TRUE(fixture::WaitUntil(
      [&] { return fixture::Synchronise(alpha) && fixture::WindowGeometry(alpha) == saved; }, 20000))
      << ::testing::PrintToString(fixture::WindowGeometry(alpha));
  ExpectCleanExit(z);
}
}  // namespace
