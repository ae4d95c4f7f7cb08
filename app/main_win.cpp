#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>

#include "app/startup_win.h"

// The library's default handler names the exception on stderr, which a GUI program does not
// have, and brings in the whole symbol demangler to do so. Ending is all that is left to do.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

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
