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

// The library raises its errors (a string or a list grown past its limit, an index out of range)
// through these helpers. Nothing in the program catches them, so they ended in the handler above;
// the library's own versions build exception objects whose messages need a second, older string
// implementation and formatting code, some 35 KB in all. These end the program at once.
// Every helper of that one library file is defined here: should one be left to the library, its
// file comes back whole, and tests/build/check_programs.sh finds the program over its size.
namespace std {
void __throw_bad_exception() { std::abort(); }
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_bad_cast() { std::abort(); }
void __throw_bad_typeid() { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_domain_error(const char*) { std::abort(); }
void __throw_invalid_argument(const char*) { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_runtime_error(const char*) { std::abort(); }
void __throw_range_error(const char*) { std::abort(); }
void __throw_overflow_error(const char*) { std::abort(); }
void __throw_underflow_error(const char*) { std::abort(); }
}  // namespace std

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
