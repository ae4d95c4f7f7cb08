#pragma once
// What a screen reader hears of a control of another program: its name, asked through MSAA.
#include <windows.h>
#include <oleacc.h>

#include <string>

namespace zdriver {

// liboleacc.a's IID_IAccessible, taken without dllimport, is a wrong GUID: every call then fails
// with E_NOINTERFACE.
inline constexpr IID kAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What MSAA answers for the control itself, as a screen reader asks it; "<none>" when it has no name.
inline std::wstring AccessibleName(HWND control) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), kAccessible,
                                        reinterpret_cast<void**>(&accessible))))
    return L"<no accessible object>";
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT result = accessible->get_accName(self, &name);
  accessible->Release();
  if (result != S_OK || name == nullptr) return L"<none>";
  std::wstring text(name, SysStringLen(name));
  SysFreeString(name);
  return text;
}

}  // namespace zdriver
