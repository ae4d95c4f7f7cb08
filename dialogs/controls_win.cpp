/*
 * Makes a dialog's controls and changes them afterwards, finding each window through
 * ControlHandle. ControlAdd turns a layout into a window with a record, so the dialog needs its
 * own record first, which DialogCreate makes. Pictures, at creation or later, go through
 * ShowBitmap, which keeps the control and the record agreed on who owns the bitmap. Functions that
 * need only the window work without a record; ControlShow and ControlSetImage do nothing without
 * one.
 */
#include "dialogs/controls_win.h"

#include "dialogs/picture_button_win.h"
#include "dialogs/records_win.h"
#include "win32/wide_win.h"

namespace {

// defaultStyle stands in for a layout style of 0, while alwaysAdded is joined to whatever style
// results.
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
  // Reached only by a value outside the enumeration, which is treated as a label.
  return {L"STATIC", kShownChild, kShownChild};
}

// 0 for the kinds that show text.
UINT SetImageMessageOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Image: return STM_SETIMAGE;
    case ControlKind::ImageButton: return BM_SETIMAGE;
    default: return 0;
  }
}

HBITMAP LoadBitmapResource(const char* name) {
  if (name == nullptr) return nullptr;
  const std::wstring wide = Widen(name);
  // Width and height 0 without LR_DEFAULTSIZE keep the resource's own size. LR_LOADMAP3DCOLORS
  // replaces certain greys with the system's 3D colours. The caller owns the bitmap.
  return static_cast<HBITMAP>(
      LoadImageW(Instance(), wide.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
}

// The control hands back the image it showed before; when it made its own copy of ours,
// that copy is not the bitmap the record holds, so both go.
void ShowBitmap(Record& record, HBITMAP bitmap) {
  // Released and not deleted yet, because the control may still be showing it until the message
  // below has replaced it.
  HBITMAP held = record.image.release();
  auto previous = reinterpret_cast<HBITMAP>(SendMessageW(
      record.window, record.setImageMessage, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  if (previous != nullptr && previous != bitmap) DeleteObject(previous);
  // Replacing A by B usually gives held and previous both as A, already deleted above, so the
  // comparison prevents a second deletion. If the control had made a copy of A, previous is the
  // copy and A goes here.
  if (held != nullptr && held != previous && held != bitmap) DeleteObject(held);
  record.image.reset(bitmap);
  if (record.setImageMessage == BM_SETIMAGE) PictureButtonSetPicture(record.window, bitmap);
}

}  // namespace

HWND ControlHandle(HWND window, unsigned id) {
  if (id == kSelf) return window;
  return window == nullptr ? nullptr : GetDlgItem(window, static_cast<int>(id));
}

void ControlAdd(HWND dialog, const ControlLayout& layout) {
  const Record* owner = FindDialogRecord(dialog);
  if (owner == nullptr) return;
  const HFONT dialogFont = owner->dialogFont;

  const KindTraits traits = TraitsOf(layout.kind);
  DWORD style = layout.style;
  DWORD exStyle = layout.exStyle;
  // A style of the caller's own replaces the defaults: a push button given only BS_DEFPUSHBUTTON
  // becomes a visible child but gets no WS_TABSTOP, and a list box gets no sunken edge.
  if (style == 0) {
    style = traits.defaultStyle;
    if (layout.kind == ControlKind::ListBox) exStyle |= WS_EX_CLIENTEDGE;
  }
  style |= traits.alwaysAdded;

  const UINT setImageMessage = SetImageMessageOf(layout.kind);
  // For an image kind the string names a resource, so it must not become the window text; the
  // bitmap is loaded further down.
  const std::wstring text = setImageMessage != 0 ? std::wstring() : WidenUtf8(layout.textOrResource);
  const ControlPlace& place = layout.place;
  HWND control = CreateWindowExW(exStyle, traits.className, setImageMessage != 0 ? nullptr : text.c_str(),
                                 style, place.x, place.y, place.width, place.height, dialog,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(layout.id)), Instance(), nullptr);
  if (control == nullptr) return;
  // A new control starts with the system font, not the dialog's.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), TRUE);

  Record& record = NewRecord(control, dialog);
  record.setImageMessage = setImageMessage;

  // The style bit alone only draws the button as default; DM_SETDEFID tells the dialog manager
  // which ID Enter presses. The type is a value within BS_TYPEMASK, not a single flag, hence the
  // masked comparison.
  if (layout.kind == ControlKind::PushButton && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
    SendMessageW(dialog, DM_SETDEFID, layout.id, 0);
  } else if (setImageMessage != 0) {
    HBITMAP bitmap = LoadBitmapResource(layout.textOrResource.c_str());
    if (bitmap != nullptr) ShowBitmap(record, bitmap);
  }
}

void ControlEnable(HWND window, unsigned id, bool enable) {
  HWND target = ControlHandle(window, id);
  if (target == nullptr) return;
  // A disabled control loses the focus to nobody, and the keyboard then reaches no control until
  // a click: hand it on first, the way Tab does.
  const HWND focus = GetFocus();
  // The focus may sit in a child of the target. The WS_CHILD test leaves out top-level windows,
  // for which GetParent would give the owner, not a dialog holding the control.
  if (!enable && focus != nullptr && (focus == target || IsChild(target, focus)) &&
      (GetWindowLongPtrW(target, GWL_STYLE) & WS_CHILD) != 0) {
    SendMessageW(GetParent(target), WM_NEXTDLGCTL, 0, FALSE);
  }
  EnableWindow(target, enable ? TRUE : FALSE);
}

void ControlShow(HWND window, unsigned id, int showCommand) {
  HWND target = ControlHandle(window, id);
  Record* record = FindRecord(target);
  if (record == nullptr) return;
  // DialogRun shows the window with initialShow, so until then only hidden or shown is noted; any
  // command but SW_HIDE counts as SW_SHOW.
  if (record->isDialog && !record->shown) {
    record->initialShow = showCommand == SW_HIDE ? SW_HIDE : SW_SHOW;
    return;
  }
  ShowWindow(target, showCommand);
  // RDW_UPDATENOW paints before returning, so the change is visible even if the caller goes on
  // with long work.
  RedrawWindow(target, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ControlSetText(HWND window, unsigned id, const std::string& text) {
  HWND target = ControlHandle(window, id);
  if (target != nullptr) SetWindowTextW(target, WidenUtf8(text).c_str());
}

void ControlSetImage(HWND dialog, unsigned id, const char* bitmapName) {
  Record* record = FindRecord(ControlHandle(dialog, id));
  if (record == nullptr || record->setImageMessage == 0 || record->isDialog) return;
  HBITMAP bitmap = LoadBitmapResource(bitmapName);
  // When the bitmap can't be loaded, the picture shown so far stays.
  if (bitmap != nullptr) ShowBitmap(*record, bitmap);
}

void ControlSetName(HWND window, unsigned id, const std::string& name) {
  HWND target = ControlHandle(window, id);
  const std::wstring wide = WidenUtf8(name);
  // Straight to the window's own text: a picture static would refuse a text through its procedure,
  // and a button would draw itself anew for nothing.
  if (target != nullptr) DefWindowProcW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}
