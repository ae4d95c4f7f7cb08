// The least a tray program can be: one hidden dialog from an in-memory template that adds an icon
// while it is initialised, then waits for messages. The start-up and footprint floor for zembrit.
// Built a second time with FLOOR_WITH_PLATFORM: then it also makes the start-up calls every
// program of ours makes (COM, the common controls) and carries the same Common Controls 6 manifest,
// so the difference to zembrit is zembrit's own work.
#include <windows.h>
#include <shellapi.h>
#ifdef FLOOR_WITH_PLATFORM
#include <commctrl.h>
#include <objbase.h>
#endif

namespace {

NOTIFYICONDATAW g_icon;

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      g_icon.cbSize = sizeof(g_icon);
      g_icon.hWnd = dialog;
      g_icon.uID = 1;
      g_icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
      g_icon.uCallbackMessage = WM_APP;
      g_icon.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
      lstrcpyW(g_icon.szTip, L"minimal");
      Shell_NotifyIconW(NIM_ADD, &g_icon);
      return FALSE;
    case WM_DESTROY:
      Shell_NotifyIconW(NIM_DELETE, &g_icon);
      PostQuitMessage(0);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
#ifdef FLOOR_WITH_PLATFORM
  CoInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(controls), 0x706F};
  InitCommonControlsEx(&controls);
#endif
  struct {
    DLGTEMPLATE header;
    WORD menu, windowClass, title;
  } dialogTemplate = {};
  dialogTemplate.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  dialogTemplate.header.cx = 200;
  dialogTemplate.header.cy = 100;
  HWND dialog = CreateDialogIndirectW(instance, &dialogTemplate.header, nullptr, DialogProc);
  if (!dialog) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageW(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return 0;
}
