#include "dialogs/dialog_win.h"

#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "dialogs/picture_button_win.h"
#include "win32/holders_win.h"
#include "win32/wide_win.h"

namespace {

// GDI fonts made and not yet given back, for the leak checks.
int g_fontHandles = 0;

}  // namespace

// Made on the first control that shows it, so its height follows that control's resolution.
struct Font {
  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    if (handle.valid()) --g_fontHandles;
  }

  std::wstring face;
  int points = 8;
  unsigned styleBits = 0;
  int charSet = 0;
  int pitchAndFamily = 0;
  int angle = 0;
  FontHolder handle;
};

namespace {

constexpr int kTemplateFontPoints = 8;
constexpr int kBigIconPixels = 32;
constexpr int kSmallIconPixels = 16;
constexpr int kPointsPerInch = 72;

struct Record {
  HWND window = nullptr;
  HWND dialog = nullptr;  // the control's dialog; the dialog's own record holds itself
  bool isDialog = false;
  ControlKind kind = ControlKind::Label;
  DWORD style = 0;
  DWORD exStyle = 0;
  // Dialog only.
  int initialShow = SW_SHOW;
  bool shown = false;
  EventHandler handler = nullptr;
  HFONT dialogFont = nullptr;
  IconHolder bigIcon;
  IconHolder smallIcon;
  // Colours.
  bool coloursSet = false;
  long textColour = kSystemColour;
  long backColour = kSystemColour;
  BrushHolder brush;
  // Fonts given through ControlSetFont.
  FontShare font;
  HFONT previousFont = nullptr;
  BitmapHolder image;
};

std::map<HWND, Record> g_records;

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

// A fresh record for a window the layer has just created (a reused handle gets a clean one).
Record& NewRecord(HWND window, HWND dialog, DWORD style, DWORD exStyle) {
  Record& record = g_records[window];
  record = Record();
  record.window = window;
  record.dialog = dialog;
  record.style = style;
  record.exStyle = exStyle;
  return record;
}

Record* FindRecord(HWND window) {
  if (window == nullptr) return nullptr;
  auto found = g_records.find(window);
  return found == g_records.end() ? nullptr : &found->second;
}

Record* FindDialogRecord(HWND window) {
  Record* record = FindRecord(window);
  return record != nullptr && record->isDialog ? record : nullptr;
}

// The control gets its font from before, then the record lets go of ours.
void ReleaseFont(Record& record) {
  if (record.font == nullptr) return;
  if (IsWindow(record.window)) {
    SendMessageW(record.window, WM_SETFONT, reinterpret_cast<WPARAM>(record.previousFont), FALSE);
  }
  record.font.reset();
}

void RemoveRecords(HWND dialog) {
  for (auto it = g_records.begin(); it != g_records.end();) {
    if (!it->second.isDialog && it->second.dialog == dialog) {
      ReleaseFont(it->second);
      it = g_records.erase(it);
    } else {
      ++it;
    }
  }
  auto own = g_records.find(dialog);
  if (own != g_records.end()) {
    ReleaseFont(own->second);
    g_records.erase(own);
  }
}

HBITMAP LoadBitmapResource(const char* name) {
  if (name == nullptr) return nullptr;
  const std::wstring wide = Widen(name);
  return static_cast<HBITMAP>(
      LoadImageW(Instance(), wide.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
}

// The control hands back the image it showed before; when it made its own copy of ours,
// that copy is not the bitmap the record holds, so both go.
void ShowBitmap(Record& record, HBITMAP bitmap) {
  const UINT message = record.kind == ControlKind::Image ? STM_SETIMAGE : BM_SETIMAGE;
  HBITMAP held = record.image.release();
  auto previous = reinterpret_cast<HBITMAP>(
      SendMessageW(record.window, message, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  if (previous != nullptr && previous != bitmap) DeleteObject(previous);
  if (held != nullptr && held != previous && held != bitmap) DeleteObject(held);
  record.image.reset(bitmap);
  if (record.kind == ControlKind::ImageButton) PictureButtonSetPicture(record.window, bitmap);
}

struct KindTraits {
  const wchar_t* className;
  DWORD defaultStyle;
  DWORD alwaysAdded;
};

constexpr DWORD kShownChild = WS_CHILD | WS_VISIBLE;

KindTraits TraitsOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton: return {L"BUTTON", kShownChild | WS_TABSTOP, kShownChild};
    case ControlKind::Label: return {L"STATIC", kShownChild, kShownChild};
    case ControlKind::Image: return {L"STATIC", kShownChild | SS_BITMAP, kShownChild | SS_BITMAP};
    case ControlKind::ImageButton:
      return {L"BUTTON", kShownChild | WS_TABSTOP | BS_BITMAP, kShownChild | BS_BITMAP};
    case ControlKind::ListBox:
      return {L"LISTBOX", kShownChild | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY,
              kShownChild | LBS_NOTIFY};
  }
  return {L"STATIC", kShownChild, kShownChild};
}

bool IsImageKind(ControlKind kind) {
  return kind == ControlKind::Image || kind == ControlKind::ImageButton;
}

// The dialog template: header, no menu, the standard class, a one-blank title and the font.
std::vector<DWORD> BuildTemplate(int x, int y, int width, int height, DWORD style, DWORD exStyle) {
  std::vector<WORD> words;
  auto put16 = [&words](unsigned value) { words.push_back(static_cast<WORD>(value & 0xFFFF)); };
  auto put32 = [&put16](DWORD value) {
    put16(value & 0xFFFF);
    put16(value >> 16);
  };
  auto putText = [&put16](const wchar_t* text) {
    for (; *text != L'\0'; ++text) put16(*text);
    put16(0);
  };
  put16(1);       // dlgVer
  put16(0xFFFF);  // signature
  put32(0);       // helpID
  put32(exStyle);
  put32(style);
  put16(0);  // cDlgItems
  put16(static_cast<unsigned>(x));
  put16(static_cast<unsigned>(y));
  put16(static_cast<unsigned>(width));
  put16(static_cast<unsigned>(height));
  put16(0);  // menu
  put16(0);  // window class
  putText(L" ");
  put16(kTemplateFontPoints);
  put16(FW_BOLD);
  put16(0);    // italic 0, character set 0
  putText(Widen(kDialogFontFace).c_str());

  std::vector<DWORD> aligned((words.size() + 1) / 2, 0);
  std::memcpy(aligned.data(), words.data(), words.size() * sizeof(WORD));
  return aligned;
}

COLORREF SysColourFor(UINT message, bool text, int* index) {
  int c = 0;
  if (text) {
    c = message == WM_CTLCOLORBTN ? COLOR_BTNTEXT
        : message == WM_CTLCOLORMSGBOX ? COLOR_MENUTEXT
                                       : COLOR_WINDOWTEXT;
  } else {
    switch (message) {
      case WM_CTLCOLORLISTBOX:
      case WM_CTLCOLOREDIT: c = COLOR_WINDOW; break;
      case WM_CTLCOLORSCROLLBAR: c = COLOR_SCROLLBAR; break;
      case WM_CTLCOLORMSGBOX: c = COLOR_MENU; break;
      default: c = COLOR_BTNFACE; break;  // static, button, dialog
    }
  }
  if (index != nullptr) *index = c;
  return GetSysColor(c);
}

INT_PTR ColourAnswer(UINT message, WPARAM wParam, LPARAM lParam) {
  const Record* record = FindRecord(reinterpret_cast<HWND>(lParam));
  if (record == nullptr || !record->coloursSet) return FALSE;
  auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, record->textColour == kSystemColour
                       ? SysColourFor(message, true, nullptr)
                       : static_cast<COLORREF>(record->textColour));
  if (record->backColour != kSystemColour) {
    SetBkColor(dc, static_cast<COLORREF>(record->backColour));
    return reinterpret_cast<INT_PTR>(record->brush.get());
  }
  int index = 0;
  SetBkColor(dc, SysColourFor(message, false, &index));
  return reinterpret_cast<INT_PTR>(GetSysColorBrush(index));
}

INT_PTR DefaultProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return ColourAnswer(message, wParam, lParam);
    case WM_SYSCOMMAND:
      if (SystemCommandKind(wParam) != SC_CLOSE) return FALSE;
      DialogEnd(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The handler sees WM_INITDIALOG only from the modal run, once it is attached.
  if (message == WM_INITDIALOG) return FALSE;
  if (message == WM_ACTIVATE) return 0;

  INT_PTR answer = FALSE;
  bool handled = false;
  const Record* record = FindDialogRecord(dialog);
  if (record != nullptr && record->handler != nullptr) {
    const int32_t result = record->handler(dialog, message, wParam, lParam);
    if (result != 0) {
      handled = true;
      answer = result;
      if (GetWindowLongPtrW(dialog, DWLP_MSGRESULT) == 0) {
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
      }
    }
  }
  // Records go with the window whatever the handler answered, or their objects would leak.
  if (message == WM_NCDESTROY) {
    RemoveRecords(dialog);
    return handled ? answer : TRUE;
  }
  return handled ? answer : DefaultProcessing(dialog, message, wParam, lParam);
}

}  // namespace

HWND Target(HWND window, unsigned id) {
  if (id == kSelf) return window;
  return window == nullptr ? nullptr : GetDlgItem(window, static_cast<int>(id));
}

namespace {

// Where kCentred puts a window of this outer size: centred on the primary monitor's work area, and
// never above or left of the screen's origin.
POINT CentredOrigin(int outerWidth, int outerHeight) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + work.right - outerWidth;
  const int y = work.top + work.bottom - outerHeight;
  return POINT{x < 0 ? 0 : x / 2, y < 0 ? 0 : y / 2};
}

}  // namespace

HWND DialogCreate(const std::string& caption, int x, int y, int width, int height, DWORD style,
                  DWORD exStyle, HWND owner) {
  style |= DS_SETFONT | DS_NOFAILCREATE | DS_3DLOOK;
  style &= ~static_cast<DWORD>(WS_VISIBLE | DS_SYSMODAL);
  if (x == kCentred || y == kCentred) style |= DS_CENTER;

  const std::vector<DWORD> dialogTemplate = BuildTemplate(x, y, width, height, style, exStyle);
  HWND dialog = CreateDialogIndirectParamW(
      Instance(), reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data()), owner,
      DialogProcedure, 0);
  if (dialog == nullptr) return nullptr;

  RECT outer{};
  RECT client{};
  GetWindowRect(dialog, &outer);
  GetClientRect(dialog, &client);
  const int outerWidth = width + (outer.right - outer.left) - (client.right - client.left);
  const int outerHeight = height + (outer.bottom - outer.top) - (client.bottom - client.top);

  if ((style & DS_CENTER) != 0) {
    const POINT centred = CentredOrigin(outerWidth, outerHeight);
    x = centred.x;
    y = centred.y;
  }
  SetWindowPos(dialog, nullptr, x, y, outerWidth, outerHeight,
               SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS |
                   SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
  SetWindowTextW(dialog, Widen(caption).c_str());

  Record& record = NewRecord(dialog, dialog, style, exStyle);
  record.isDialog = true;
  record.dialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  return dialog;
}

void DialogCentre(HWND dialog) {
  RECT rect{};
  if (!GetWindowRect(dialog, &rect)) return;
  const POINT centred = CentredOrigin(rect.right - rect.left, rect.bottom - rect.top);
  SetWindowPos(dialog, nullptr, centred.x, centred.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DialogSetIcon(HWND dialog, const char* iconName) {
  Record* record = FindDialogRecord(dialog);
  if (record == nullptr || iconName == nullptr) return;
  const std::wstring name = Widen(iconName);
  auto big = static_cast<HICON>(
      LoadImageW(Instance(), name.c_str(), IMAGE_ICON, kBigIconPixels, kBigIconPixels, 0));
  SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  record->bigIcon.reset(big);
  auto small = static_cast<HICON>(
      LoadImageW(Instance(), name.c_str(), IMAGE_ICON, kSmallIconPixels, kSmallIconPixels, 0));
  SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  record->smallIcon.reset(small);
}

void DialogRun(HWND dialog, EventHandler handler) {
  Record* record = FindDialogRecord(dialog);
  if (record == nullptr) return;
  SetForegroundWindow(dialog);
  if (handler != nullptr) {
    RECT client{};
    GetClientRect(dialog, &client);
    handler(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(dialog), 0);
    handler(dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  }
  // The handler may have ended the dialog already.
  record = FindDialogRecord(dialog);
  if (record == nullptr) return;
  record->handler = handler;
  record->shown = true;
  ShowWindow(dialog, record->initialShow);

  // Sleeps while the queue is empty; the dialog may be hidden for most of the program's life.
  while (IsWindow(dialog)) {
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(dialog, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    } else if (IsWindow(dialog)) {
      MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
}

void DialogEnd(HWND dialog) {
  SendMessageW(dialog, WM_CLOSE, 0, 0);
  DestroyWindow(dialog);
}

void ControlAdd(HWND dialog, ControlKind kind, unsigned id, const std::string& textOrResource, int x,
                int y, int width, int height, DWORD style, DWORD exStyle) {
  const Record* owner = FindDialogRecord(dialog);
  if (owner == nullptr) return;
  const HFONT dialogFont = owner->dialogFont;

  const KindTraits traits = TraitsOf(kind);
  if (style == 0) {
    style = traits.defaultStyle;
    if (kind == ControlKind::ListBox) exStyle |= WS_EX_CLIENTEDGE;
  }
  style |= traits.alwaysAdded;

  const std::wstring text = IsImageKind(kind) ? std::wstring() : Widen(textOrResource);
  HWND control = CreateWindowExW(exStyle, traits.className,
                                 IsImageKind(kind) ? nullptr : text.c_str(), style, x, y, width,
                                 height, dialog, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                 Instance(), nullptr);
  if (control == nullptr) return;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), TRUE);

  Record& record = NewRecord(control, dialog, style, exStyle);
  record.kind = kind;

  if (kind == ControlKind::PushButton && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
    SendMessageW(dialog, DM_SETDEFID, id, 0);
  } else if (IsImageKind(kind)) {
    HBITMAP bitmap = LoadBitmapResource(textOrResource.c_str());
    if (bitmap != nullptr) ShowBitmap(record, bitmap);
  }
}

HWND ControlHandle(HWND dialog, unsigned id) {
  return dialog == nullptr ? nullptr : GetDlgItem(dialog, static_cast<int>(id));
}

void ControlEnable(HWND window, unsigned id, bool enable) {
  HWND target = Target(window, id);
  if (target == nullptr) return;
  // A disabled control loses the focus to nobody, and the keyboard then reaches no control until
  // a click: hand it on first, the way Tab does.
  const HWND focus = GetFocus();
  if (!enable && focus != nullptr && (focus == target || IsChild(target, focus)) &&
      (GetWindowLongPtrW(target, GWL_STYLE) & WS_CHILD) != 0) {
    SendMessageW(GetParent(target), WM_NEXTDLGCTL, 0, FALSE);
  }
  EnableWindow(target, enable ? TRUE : FALSE);
}

void ControlSetText(HWND window, unsigned id, const std::string& text) {
  HWND target = Target(window, id);
  if (target != nullptr) SetWindowTextW(target, Widen(text).c_str());
}

void ControlSetImage(HWND dialog, unsigned id, const char* bitmapName) {
  Record* record = FindRecord(Target(dialog, id));
  if (record == nullptr || !IsImageKind(record->kind) || record->isDialog) return;
  HBITMAP bitmap = LoadBitmapResource(bitmapName);
  if (bitmap != nullptr) ShowBitmap(*record, bitmap);
}

void ControlSetColour(HWND dialog, unsigned id, long textColour, long backColour) {
  Record* record = FindRecord(Target(dialog, id));
  if (record == nullptr) return;
  textColour = textColour < 0 ? kSystemColour : (textColour & 0xFFFFFF);
  backColour = backColour < 0 ? kSystemColour : (backColour & 0xFFFFFF);
  BrushHolder brush;
  if (backColour != kSystemColour) {
    brush.reset(CreateSolidBrush(static_cast<COLORREF>(backColour)));
    if (!brush.valid()) backColour = kSystemColour;
  }
  record->coloursSet = true;
  record->textColour = textColour;
  record->backColour = backColour;
  record->brush = std::move(brush);
}

void ShowState(HWND window, unsigned id, int showCommand) {
  HWND target = Target(window, id);
  Record* record = FindRecord(target);
  if (record == nullptr) return;
  if (record->isDialog && !record->shown) {
    record->initialShow = showCommand == SW_HIDE ? SW_HIDE : SW_SHOW;
    return;
  }
  ShowWindow(target, showCommand);
  RedrawWindow(target, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

FontShare FontNew(const char* face, int points, unsigned styleBits, int charSet, int pitchAndFamily,
                  int angle) {
  auto font = std::make_shared<Font>();
  std::wstring wide = Widen(face == nullptr ? std::string() : std::string(face));
  if (wide.size() > LF_FACESIZE - 1) wide.resize(LF_FACESIZE - 1);
  font->face = wide;
  font->points = points == 0 ? 8 : points;
  font->styleBits = styleBits;
  font->charSet = charSet;
  font->pitchAndFamily = pitchAndFamily;
  font->angle = angle;
  return font;
}

void ControlSetFont(HWND dialog, unsigned id, const FontShare& font) {
  HWND target = Target(dialog, id);
  Record* record = FindRecord(target);
  if (record == nullptr || font == nullptr) return;
  if (!font->handle.valid()) {
    const int dpi = GetDeviceCaps(WindowDC(target).get(), LOGPIXELSY);
    LOGFONTW logFont{};
    logFont.lfHeight = -MulDiv(font->points, dpi, kPointsPerInch);
    logFont.lfWeight = (font->styleBits & kBold) != 0 ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = (font->styleBits & kItalic) != 0;
    logFont.lfUnderline = (font->styleBits & kUnderline) != 0;
    logFont.lfStrikeOut = (font->styleBits & kStrikeOut) != 0;
    logFont.lfCharSet = static_cast<BYTE>(font->charSet);
    logFont.lfPitchAndFamily = static_cast<BYTE>(font->pitchAndFamily);
    logFont.lfEscapement = logFont.lfOrientation = font->angle;
    font->face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    font->handle.reset(CreateFontIndirectW(&logFont));
    if (!font->handle.valid()) return;
    ++g_fontHandles;
  }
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
  counts.records = static_cast<int>(g_records.size());
  for (const auto& entry : g_records) {
    const Record& record = entry.second;
    if (record.brush.valid()) ++counts.brushes;
    if (record.image.valid()) ++counts.bitmaps;
    if (record.bigIcon.valid()) ++counts.icons;
    if (record.smallIcon.valid()) ++counts.icons;
  }
  counts.fonts = g_fontHandles;
  return counts;
}
