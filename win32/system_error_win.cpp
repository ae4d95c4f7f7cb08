/*
 * Fetches the system's UTF-16 message into a stack buffer, trims its end and converts the rest to
 * UTF-8.
 */
#include "win32/system_error_win.h"

#include <string_view>

#include "win32/wide_win.h"

namespace {

constexpr DWORD kMessageChars = 512;
// What FormatMessage ends its texts with.
constexpr wchar_t kTrailing[] = L" \r\n";

}  // namespace

std::string SystemErrorText(DWORD error) {
  wchar_t message[kMessageChars] = {};
  // Inserts such as %1 stay as written, since no arguments are passed to fill them.
  const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  DWORD length = FormatMessageW(flags, nullptr, error, 0, message, kMessageChars, nullptr);
  while (length > 0 && std::wstring_view(kTrailing).find(message[length - 1]) != std::wstring_view::npos) {
    --length;
  }
  if (length == 0) return "Error " + std::to_string(error);
  return NarrowUtf8(message, static_cast<int>(length));
}
