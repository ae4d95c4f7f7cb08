#include "dialogs/dialog_win.h"

#include <vector>

#include "dialogs/colours_win.h"
#include "dialogs/controls_win.h"
#include "dialogs/records_win.h"
#include "dialogs/template_win.h"
#include "win32/wide_win.h"

namespace {

constexpr int kBigIconPixels = 32;
constexpr int kSmallIconPixels = 16;

INT_PTR DefaultProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return ColourAnswer(message, wParam, lParam);
    case WM_SYSCOMMAND:
      if (SystemCommandKind(wParam) != SC_CLOSE) return FALSE;
      DialogEnd(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The handler sees WM_INITDIALOG only from the modal run, once it is attached.
  if (message == WM_INITDIALOG) return FALSE;
  // Activation is the dialog manager's alone: it gives the keyboard focus back to the control
  // that had it, which any answer of the handler would skip.
  if (message == WM_ACTIVATE) return FALSE;

  INT_PTR answer = FALSE;
  bool handled = false;
  const Record* record = FindDialogRecord(dialog);
  if (record != nullptr && record->handler != nullptr) {
    const int32_t result = record->handler(dialog, message, wParam, lParam);
    if (result != 0) {
      handled = true;
      answer = result;
      if (GetWindowLongPtrW(dialog, DWLP_MSGRESULT) == 0) {
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
      }
    }
  }
  // Records go with the window whatever the handler answered, or their objects would leak.
  if (message == WM_NCDESTROY) {
    RemoveRecords(dialog);
    return handled ? answer : TRUE;
  }
  return handled ? answer : DefaultProcessing(dialog, message, wParam, lParam);
}

// Where kCentred puts a window of this outer size: centred on the primary monitor's work area, and
// never above or left of the screen's origin.
POINT CentredOrigin(int outerWidth, int outerHeight) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + work.right - outerWidth;
  const int y = work.top + work.bottom - outerHeight;
  return POINT{x < 0 ? 0 : x / 2, y < 0 ? 0 : y / 2};
}

}  // namespace

HWND DialogCreate(const std::string& caption, int x, int y, int width, int height, DWORD style,
                  DWORD exStyle, HWND owner) {
  style |= DS_SETFONT | DS_NOFAILCREATE | DS_3DLOOK;
  style &= ~static_cast<DWORD>(WS_VISIBLE | DS_SYSMODAL);
  if (x == kCentred || y == kCentred) style |= DS_CENTER;

  const std::vector<DWORD> dialogTemplate = DialogTemplate(x, y, width, height, style, exStyle);
  HWND dialog = CreateDialogIndirectParamW(
      Instance(), reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data()), owner,
      DialogProcedure, 0);
  if (dialog == nullptr) return nullptr;

  RECT outer{};
  RECT client{};
  GetWindowRect(dialog, &outer);
  GetClientRect(dialog, &client);
  const int outerWidth = width + (outer.right - outer.left) - (client.right - client.left);
  const int outerHeight = height + (outer.bottom - outer.top) - (client.bottom - client.top);

  if ((style & DS_CENTER) != 0) {
    const POINT centred = CentredOrigin(outerWidth, outerHeight);
    x = centred.x;
    y = centred.y;
  }
  SetWindowPos(dialog, nullptr, x, y, outerWidth, outerHeight,
               SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS |
                   SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
  SetWindowTextW(dialog, WidenUtf8(caption).c_str());

  Record& record = NewRecord(dialog, dialog);
  record.isDialog = true;
  record.dialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  return dialog;
}

void DialogCentre(HWND dialog) {
  RECT rect{};
  if (!GetWindowRect(dialog, &rect)) return;
  const POINT centred = CentredOrigin(rect.right - rect.left, rect.bottom - rect.top);
  SetWindowPos(dialog, nullptr, centred.x, centred.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DialogSetIcon(HWND dialog, const char* iconName) {
  Record* record = FindDialogRecord(dialog);
  if (record == nullptr || iconName == nullptr) return;
  const std::wstring name = Widen(iconName);
  auto big = static_cast<HICON>(
      LoadImageW(Instance(), name.c_str(), IMAGE_ICON, kBigIconPixels, kBigIconPixels, 0));
  SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  record->bigIcon.reset(big);
  auto small = static_cast<HICON>(
      LoadImageW(Instance(), name.c_str(), IMAGE_ICON, kSmallIconPixels, kSmallIconPixels, 0));
  SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  record->smallIcon.reset(small);
}

void DialogToFront(HWND dialog) {
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(dialog);
}

void DialogRun(HWND dialog, EventHandler handler) {
  Record* record = FindDialogRecord(dialog);
  if (record == nullptr) return;
  SetForegroundWindow(dialog);
  if (handler != nullptr) {
    RECT client{};
    GetClientRect(dialog, &client);
    handler(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(dialog), 0);
    handler(dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  }
  // The handler may have ended the dialog already.
  record = FindDialogRecord(dialog);
  if (record == nullptr) return;
  record->handler = handler;
  record->shown = true;
  ShowWindow(dialog, record->initialShow);

  // Not GetMessage: a message sent from another thread, which GetMessage answers inside its wait,
  // can end the dialog, and the loop must then end instead of sleeping until something is posted.
  while (IsWindow(dialog)) {
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(dialog, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    } else if (IsWindow(dialog)) {
      MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
}

void DialogEnd(HWND dialog) {
  SendMessageW(dialog, WM_CLOSE, 0, 0);
  DestroyWindow(dialog);
}
