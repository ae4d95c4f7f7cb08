#include "dialogs/tooltip_win.h"

#include <commctrl.h>

#include <algorithm>

namespace {

HWND g_tooltip = nullptr;

// Wider texts wrap; a "|" in a text breaks its line where the text wants it.
constexpr LPARAM kTipWidthPixels = 300;

// The whole structure, lpReserved included: the size Common Controls 6, which the program's
// manifest asks for, takes.
constexpr UINT kToolInfoSize = sizeof(TOOLINFOA);
#ifndef _WIN64
static_assert(kToolInfoSize == 48, "TOOLINFOA as the 32-bit program passes it");
#endif

TOOLINFOA ToolOf(HWND control, char* text) {
  TOOLINFOA info{};
  info.cbSize = kToolInfoSize;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(control);
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = text;
  return info;
}

}  // namespace

HWND TooltipWindow(HWND owner) {
  // The tooltip is owned by the dialog and goes with it; a gone one is made anew.
  if (g_tooltip != nullptr && IsWindow(g_tooltip)) return g_tooltip;
  if (owner == nullptr) owner = GetActiveWindow();
  if (owner == nullptr) return nullptr;
  g_tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP | TTS_BALLOON, 0, 0, 0, 0,
                              owner, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (g_tooltip != nullptr) SendMessageA(g_tooltip, TTM_SETMAXTIPWIDTH, 0, kTipWidthPixels);
  return g_tooltip;
}

LRESULT TooltipSet(HWND control, const std::string& text) {
  HWND tooltip = TooltipWindow(GetParent(control));
  if (tooltip == nullptr) return 0;
  std::string shown = text;
  std::replace(shown.begin(), shown.end(), '|', '\r');

  TOOLINFOA existing = ToolOf(control, nullptr);
  if (SendMessageA(tooltip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&existing)) != 0) {
    SendMessageA(tooltip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&existing));
  }
  TOOLINFOA added = ToolOf(control, &shown[0]);
  return SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&added));
}
