/*
 * Creates fonts that several controls can share and counts what the layer holds. FontNew only
 * notes the wishes; the GDI font is made by the first ControlSetFont and reused by later ones.
 * Each record keeps a share, so the handle outlives its maker's FontEnd while a control shows it.
 */
#include "dialogs/fonts_win.h"

#include <string>
#include <utility>

#include "dialogs/controls_win.h"
#include "dialogs/records_win.h"
#include "win32/holders_win.h"
#include "win32/wide_win.h"

namespace {

constexpr int kDefaultPoints = 8;
constexpr int kPointsPerInch = 72;

// GDI fonts made and not yet given back, for the leak checks.
int g_fontHandles = 0;

}  // namespace

// Made on the first control that shows it, so its height follows that control's resolution.
struct Font {
  Font() = default;
  // Each handle is counted once when made and once when given back; a copy would upset that
  // balance.
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    if (handle.valid()) --g_fontHandles;
  }

  std::wstring face;
  int points = kDefaultPoints;
  unsigned styleBits = 0;
  FontHolder handle;
};

FontShare FontNew(const char* face, int points, unsigned styleBits) {
  auto font = std::make_shared<Font>();
  std::wstring wide = Widen(face == nullptr ? std::string() : std::string(face));
  // LF_FACESIZE includes the terminating zero, which leaves 31 characters for the name.
  if (wide.size() > LF_FACESIZE - 1) wide.resize(LF_FACESIZE - 1);
  font->face = wide;
  font->points = points == 0 ? kDefaultPoints : points;
  font->styleBits = styleBits;
  return font;
}

void ControlSetFont(HWND dialog, unsigned id, const FontShare& font) {
  HWND target = ControlHandle(dialog, id);
  Record* record = FindRecord(target);
  if (record == nullptr || font == nullptr) return;
  if (!font->handle.valid()) {
    const int dpi = GetDeviceCaps(WindowDC(target).get(), LOGPIXELSY);
    LOGFONTW logFont{};
    // A negative height asks for character height without the internal leading. 8 points at 96 dpi
    // give 8 * 96 / 72, rounded to 11, so -11.
    logFont.lfHeight = -MulDiv(font->points, dpi, kPointsPerInch);
    logFont.lfWeight = (font->styleBits & kBold) != 0 ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = (font->styleBits & kItalic) != 0;
    logFont.lfUnderline = (font->styleBits & kUnderline) != 0;
    logFont.lfStrikeOut = (font->styleBits & kStrikeOut) != 0;
    // copy writes no terminating zero; the zeroed structure supplies it.
    font->face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    font->handle.reset(CreateFontIndirectW(&logFont));
    // On failure the control keeps its present font and the record is untouched.
    if (!font->handle.valid()) return;
    ++g_fontHandles;
  }
  // Only the first font set here saves the control's earlier one; later changes must not overwrite
  // it with a font of ours.
  if (record->font == nullptr) {
    record->previousFont = reinterpret_cast<HFONT>(SendMessageW(target, WM_GETFONT, 0, 0));
  }
  // The font shown until now may be given back only once the control has let go of it.
  const FontShare replaced = std::exchange(record->font, font);
  SendMessageW(target, WM_SETFONT, reinterpret_cast<WPARAM>(font->handle.get()), TRUE);
}

void FontEnd(FontShare& font) { font.reset(); }

LayerCounts LayerHoldings() {
  LayerCounts counts;
  const auto& records = Records();
  counts.records = static_cast<int>(records.size());
  for (const auto& entry : records) {
    const Record& record = entry.second;
    if (record.brush.valid()) ++counts.brushes;
    if (record.image.valid()) ++counts.bitmaps;
    if (record.bigIcon.valid()) ++counts.icons;
    if (record.smallIcon.valid()) ++counts.icons;
  }
  // Not counted from the records: a font shown by three controls would count three times, and one
  // held only by its maker not at all.
  counts.fonts = g_fontHandles;
  return counts;
}
