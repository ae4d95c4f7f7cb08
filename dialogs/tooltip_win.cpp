#include "dialogs/tooltip_win.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/wide_win.h"

namespace {

HWND g_tooltip = nullptr;

// Wider texts wrap; a "|" in a text breaks its line where the text wants it.
constexpr LPARAM kTipWidthPixels = 300;

// The whole structure, lpReserved included: the size Common Controls 6, which the program's
// manifest asks for, takes.
constexpr UINT kToolInfoSize = sizeof(TOOLINFOW);
#ifndef _WIN64
static_assert(kToolInfoSize == 48, "TOOLINFOW as the 32-bit program passes it");
#endif

TOOLINFOW ToolOf(HWND control, wchar_t* text) {
  TOOLINFOW info{};
  info.cbSize = kToolInfoSize;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(control);
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = text;
  return info;
}

// A disabled control gets no mouse messages: the dialog under it does. The control's place on the
// dialog is a tool of its own, with the same text, so a greyed button still explains itself.
TOOLINFOW PlaceOf(HWND control, wchar_t* text) {
  TOOLINFOW info{};
  info.cbSize = kToolInfoSize;
  info.uFlags = TTF_SUBCLASS;
  info.hwnd = GetParent(control);
  info.uId = static_cast<UINT_PTR>(GetDlgCtrlID(control));
  GetWindowRect(control, &info.rect);
  MapWindowPoints(nullptr, info.hwnd, reinterpret_cast<POINT*>(&info.rect), 2);
  info.lpszText = text;
  return info;
}

// A tool set again replaces the one before: the tooltip control would keep both.
void DropEarlier(HWND tooltip, TOOLINFOW tool) {
  tool.lpszText = nullptr;
  if (SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0) {
    SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace

HWND TooltipWindow(HWND owner) {
  // The tooltip is owned by the dialog and goes with it; a gone one is made anew.
  if (g_tooltip != nullptr && IsWindow(g_tooltip)) return g_tooltip;
  if (owner == nullptr) owner = GetActiveWindow();
  if (owner == nullptr) return nullptr;
  g_tooltip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP | TTS_BALLOON, 0, 0, 0, 0,
                              owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (g_tooltip != nullptr) SendMessageW(g_tooltip, TTM_SETMAXTIPWIDTH, 0, kTipWidthPixels);
  return g_tooltip;
}

LRESULT TooltipSet(HWND control, const std::string& text) {
  HWND tooltip = TooltipWindow(GetParent(control));
  if (tooltip == nullptr) return 0;
  std::wstring shown = WidenUtf8(text);
  std::replace(shown.begin(), shown.end(), L'|', L'\r');

  TOOLINFOW place = PlaceOf(control, &shown[0]);
  DropEarlier(tooltip, place);
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&place));
  TOOLINFOW added = ToolOf(control, &shown[0]);
  DropEarlier(tooltip, added);
  return SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&added));
}
