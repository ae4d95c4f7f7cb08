/*
 * Converts in two calls, the first measuring and the second filling a string of that size; empty
 * input and a failed measurement both give an empty string.
 */
#include "ui/layer/wide_win.h"

#include <cwchar>

std::wstring Widen(const std::string& ansi) {
  if (ansi.empty()) return std::wstring();
  const int size = static_cast<int>(ansi.size());
  const int length = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, ansi.data(), size, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, ansi.data(), size, &wide[0], length);
  return wide;
}

std::string Narrow(const wchar_t* wide, int length) {
  if (wide == nullptr) return std::string();
  // A negative length means the text ends at its null character.
  if (length < 0) length = static_cast<int>(std::wcslen(wide));
  if (length == 0) return std::string();
  const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string ansi(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, length, &ansi[0], size, nullptr, nullptr);
  return ansi;
}

// Passing the size keeps null characters inside the text, which a search for the end would stop
// at.
std::string Narrow(const std::wstring& wide) {
  return Narrow(wide.data(), static_cast<int>(wide.size()));
}
