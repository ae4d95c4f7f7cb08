/*
 * Builds the configurator's dialog control by control, fills its full list on the way, and keeps
 * its fonts for as long as the controls draw with them. Building and running are separate steps:
 * the returned value carries the window handle and the font shares from one to the other. Running
 * blocks until the dialog is destroyed and then ends the fonts itself; a caller that builds
 * without running ends them through ConfiguratorEnd.
 */
#include "ui/configurator/configurator_win.h"

#include "dialogs/colours_win.h"
#include "dialogs/controls_win.h"
#include "dialogs/dialog_win.h"
#include "dialogs/fonts_win.h"
#include "dialogs/template_win.h"
#include "ui/configurator/editing_win.h"
#include "ui/configurator/ids.h"
#include "ui/texts_win.h"

namespace {

// Seven blanks keep the product name apart from the notice in the title bar. The notice is a build
// setting (CMakeLists.txt), shared with the version information.
constexpr char kCaption[] = "zembrit       " ZEMBRIT_NOTICE;

// The rightmost buttons end at 368 + 48 = 416, which leaves a margin of 2; the Save button ends at
// 237 + 30 = 267 of the height.
constexpr int kClientWidth = 418;
constexpr int kClientHeight = 274;
constexpr DWORD kDialogStyle = WS_SYSMENU | WS_MINIMIZEBOX;
// Without LBS_NOTIFY a list reports no change of selection, and picking an item would not enable
// the buttons that start disabled.
constexpr DWORD kListStyle = WS_VSCROLL | WS_TABSTOP | LBS_EXTENDEDSEL | LBS_SORT | LBS_NOTIFY;
// Colours are laid out as 0x00BBGGRR: here blue is 78, green 3D and red 00, in hexadecimal.
constexpr long kFullListText = 0x00783D00;     // dark blue
constexpr long kRestoreListText = 0x00512989;  // dark wine red
constexpr long kUnsavedText = 0x000000FF;      // red

// For buttons that act on picked items: nothing is picked in a list just built.
void AddDisabled(HWND dialog, const ControlLayout& layout) {
  ControlAdd(dialog, layout);
  ControlEnable(dialog, layout.id, false);
}

}  // namespace

Configurator ConfiguratorBuild() {
  Configurator built;
  const HWND dialog = DialogCreate(kCaption, kCentred, kCentred, kClientWidth, kClientHeight,
                                   kDialogStyle, 0, nullptr);

  ControlAdd(dialog, {ControlKind::Image, IDC_LANG_IMAGE, "LNG", {384, 0, 32, 32}, SS_NOTIFY});
  ControlAdd(dialog, {ControlKind::Label, IDC_FULL_CAPTION, Text(TextKey::IDC_LBL1), {2, 0, 360, 16}});
  ControlAdd(dialog, {ControlKind::ListBox, IDC_FULL_LIST, "", {2, 16, 364, 100}, kListStyle,
                      WS_EX_CLIENTEDGE});
  ControlSetColour(dialog, IDC_FULL_LIST, kFullListText, kSystemColour);
  // The full list is ready even when the program starts hidden as the agent.
  Scan(dialog);

  ControlAdd(dialog, {ControlKind::ImageButton, IDC_SCAN, "PRC", {368, 40, 48, 48}});
  AddDisabled(dialog, {ControlKind::ImageButton, IDC_ADD, "SEL", {144, 111, 72, 24}});
  ControlAdd(dialog, {ControlKind::Label, IDC_UNSAVED, Text(TextKey::IDC_LBL_CHG), {224, 118, 144, 18}});
  ControlSetColour(dialog, IDC_UNSAVED, kUnsavedText, kSystemColour);
  ControlShow(dialog, IDC_UNSAVED, SW_HIDE);
  ControlAdd(dialog, {ControlKind::Label, IDC_RESTORE_CAPTION, Text(TextKey::IDC_LBL2), {2, 120, 126, 16}});
  ControlAdd(dialog, {ControlKind::ListBox, IDC_RESTORE_LIST, "", {2, 136, 364, 100}, kListStyle,
                      WS_EX_CLIENTEDGE});
  ControlSetColour(dialog, IDC_RESTORE_LIST, kRestoreListText, kSystemColour);
  AddDisabled(dialog, {ControlKind::ImageButton, IDC_UPDATE, "UPD", {368, 136, 48, 48}});
  AddDisabled(dialog, {ControlKind::ImageButton, IDC_REMOVE, "RAZ", {368, 184, 48, 48}});
  // Red until the list is loaded: the indicators' refresh tells.
  ControlAdd(dialog, {ControlKind::Image, IDC_LIGHT, "RUJ", {9, 238, 12, 30}, SS_NOTIFY});
  ControlAdd(dialog, {ControlKind::PushButton, IDC_SAVE, Text(TextKey::IDC_BTN_SAVE), {26, 237, 380, 30}});
  ControlEnable(dialog, IDC_SAVE, false);

  // A control does not own the font set on it, so the shares go into the returned value and
  // outlive this function. The third serves both captions.
  FontShare* fonts = built.fonts;
  fonts[0] = FontNew(kDialogFontFace, 10, kBold | kItalic);
  fonts[1] = FontNew(kDialogFontFace, 12, kBold);
  fonts[2] = FontNew(kDialogFontFace, 8, kBold);
  ControlSetFont(dialog, IDC_UNSAVED, fonts[0]);
  ControlSetFont(dialog, IDC_SAVE, fonts[1]);
  ControlSetFont(dialog, IDC_FULL_CAPTION, fonts[2]);
  ControlSetFont(dialog, IDC_RESTORE_CAPTION, fonts[2]);

  DialogSetIcon(dialog, "AICO");
  built.dialog = dialog;
  return built;
}

void ConfiguratorRun(Configurator& configurator, EventHandler handler) {
  DialogRun(configurator.dialog, handler);
  ConfiguratorEnd(configurator);
}

void ConfiguratorEnd(Configurator& configurator) {
  // By reference, so the configurator's own shares are ended, not copies of them.
  for (FontShare& font : configurator.fonts) FontEnd(font);
}
