/*
 * Converts text between UTF-16 and the ANSI or UTF-8 code page. The public functions pick the code
 * page and end in ToWide or FromWide, which call the system twice, first to measure and then to
 * fill. Empty input or a failed measurement gives an empty string.
 */
#include "win32/wide_win.h"

#include <cwchar>

namespace {

std::wstring ToWide(UINT codePage, DWORD flags, const std::string& text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  // Given an explicit size, the count leaves out a terminator: the two UTF-8 bytes of "é" give 1.
  const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), size, &wide[0], length);
  return wide;
}

std::string FromWide(UINT codePage, const wchar_t* wide, int length) {
  if (wide == nullptr) return std::string();
  // A negative length means the text runs to its null, so only then must it be terminated.
  if (length < 0) length = static_cast<int>(std::wcslen(wide));
  if (length == 0) return std::string();
  const int size = WideCharToMultiByte(codePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, wide, length, &text[0], size, nullptr, nullptr);
  return text;
}

}  // namespace

std::wstring Widen(const std::string& ansi) { return ToWide(CP_ACP, MB_PRECOMPOSED, ansi); }

std::string Narrow(const wchar_t* wide, int length) { return FromWide(CP_ACP, wide, length); }

std::wstring WidenUtf8(const std::string& text) { return ToWide(CP_UTF8, 0, text); }

std::string Utf8FromAnsi(const std::string& ansi) {
  // The system calls convert only to or from UTF-16, so the text passes through it.
  const std::wstring wide = Widen(ansi);
  return FromWide(CP_UTF8, wide.data(), static_cast<int>(wide.size()));
}

std::wstring WidenPath(const std::string& path) { return WidenUtf8(path); }

std::string NarrowUtf8(const wchar_t* wide, int length) { return FromWide(CP_UTF8, wide, length); }

std::string NarrowPath(const wchar_t* wide, int length) { return NarrowUtf8(wide, length); }

std::string Narrow(const std::wstring& wide) {
  return Narrow(wide.data(), static_cast<int>(wide.size()));
}
