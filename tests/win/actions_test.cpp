// The configurator's language menu, opened in this process as the user opens it.
#include "ui/configurator/actions_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "editing_fixture.h"
#include "ui/configurator/ids.h"

namespace {

constexpr UINT kTickMs = 50;
constexpr int kGiveUpTicks = 100;

struct Seen {
  bool menuFound = false;
  bool englishChecked = false;
  bool frenchChecked = false;
  std::wstring frenchItem;
  int ticks = 0;
};
Seen g_seen;

BOOL CALLBACK NoteMenuWindow(HWND window, LPARAM found) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (std::wstring(className) != L"#32768" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Reads the check marks of the open menu, then closes it.
void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND window = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), NoteMenuWindow, reinterpret_cast<LPARAM>(&window));
  if (window == nullptr && ++g_seen.ticks < kGiveUpTicks) return;
  KillTimer(nullptr, timer);
  if (window != nullptr) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    g_seen.menuFound = menu != nullptr;
    g_seen.englishChecked = (GetMenuState(menu, CMD_ENGLISH, MF_BYCOMMAND) & MF_CHECKED) != 0;
    g_seen.frenchChecked = (GetMenuState(menu, CMD_FRENCH, MF_BYCOMMAND) & MF_CHECKED) != 0;
    wchar_t item[32] = {};
    GetMenuStringW(menu, CMD_FRENCH, item, 32, MF_BYCOMMAND);
    g_seen.frenchItem = item;
  }
  EndMenu();
}

using LanguageMenu = Editing;

// Its French item reads as written whatever the system's code page (double_byte_titles.sh runs this
// under code page 932 too).
TEST_F(LanguageMenu, ChecksTheLanguageInForce) {
  Build();
  ConfiguratorOnInit(dialog());
  for (const bool french : {true, false}) {
    SCOPED_TRACE(french ? "French" : "English");
    ConfiguratorSwitchLanguage(dialog(), french);
    g_seen = Seen();
    SetTimer(nullptr, 0, kTickMs, ReadOpenMenu);
    ConfiguratorOnCommand(dialog(), IDC_LANG_IMAGE);
    ASSERT_TRUE(g_seen.menuFound);
    EXPECT_EQ(g_seen.frenchChecked, french);
    EXPECT_EQ(g_seen.englishChecked, !french);
    EXPECT_EQ(g_seen.frenchItem, L"Fran\u00e7ais");
  }
  ConfiguratorOnDestroy();
}

}  // namespace
