#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "app/startup_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  CoInitialize(nullptr);
  INITCOMMONCONTROLSEX controls = {};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES |
                   ICC_PROGRESS_CLASS | ICC_HOTKEY_CLASS | ICC_PAGESCROLLER_CLASS |
                   ICC_NATIVEFNTCTL_CLASS | ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  const int exitCode = MainOperation();
  CoUninitialize();
  return exitCode;
}
