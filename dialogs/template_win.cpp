/*
 * Writes the template as a run of 16-bit words in the order the system reads them, then copies it
 * into DWORDs.
 */
#include "dialogs/template_win.h"

#include <cstring>

#include "win32/wide_win.h"

namespace {

constexpr int kTemplateFontPoints = 8;
// The extended template (DLGTEMPLATEEX) is told apart by these two first words.
constexpr unsigned kTemplateVersion = 1;
constexpr unsigned kExtendedSignature = 0xFFFF;

}  // namespace

std::vector<DWORD> DialogTemplate(int x, int y, int width, int height, DWORD style, DWORD exStyle) {
  std::vector<WORD> words;
  auto put16 = [&words](unsigned value) { words.push_back(static_cast<WORD>(value & 0xFFFF)); };
  auto put32 = [&put16](DWORD value) {
    // Low word first, as a DWORD lies in memory: 0x12345678 goes in as 0x5678, 0x1234.
    put16(value & 0xFFFF);
    put16(value >> 16);
  };
  auto putText = [&put16](const wchar_t* text) {
    for (; *text != L'\0'; ++text) put16(*text);
    put16(0);
  };
  put16(kTemplateVersion);
  put16(kExtendedSignature);
  put32(0);  // help context
  put32(exStyle);
  put32(style);
  put16(0);  // controls
  // A negative position keeps its low 16 bits: -1 becomes 0xFFFF, which the system reads as a
  // signed -1.
  put16(static_cast<unsigned>(x));
  put16(static_cast<unsigned>(y));
  put16(static_cast<unsigned>(width));
  put16(static_cast<unsigned>(height));
  put16(0);  // menu
  put16(0);  // window class
  putText(L" ");
  // The system reads the font fields from here on only when `style` has DS_SETFONT.
  put16(kTemplateFontPoints);
  put16(FW_BOLD);
  put16(0);  // italic 0, character set 0
  putText(Widen(kDialogFontFace).c_str());

  // Rounds up to whole DWORDs: 34 words take 17, while 35 would take 18 with the last half zero.
  std::vector<DWORD> aligned((words.size() + 1) / 2, 0);
  std::memcpy(aligned.data(), words.data(), words.size() * sizeof(WORD));
  return aligned;
}
