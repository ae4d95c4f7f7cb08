/*
 * Drives the dialog layer with real windows and asks Windows what came of it: sizes, styles,
 * fonts, colours, images and the message loop. Tests of the loop post a message first and then
 * call DialogRun with a handler that notes what it gets in g_seen and ends the dialog. The Layer
 * fixture clears that record before each test and afterwards expects the layer to hold no records,
 * brushes, bitmaps, icons or fonts. A test must therefore end every font it makes and let its
 * dialogs go before its body is left.
 */
#include "dialogs/dialog_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "dialogs/colours_win.h"
#include "dialogs/controls_win.h"
#include "dialogs/fonts_win.h"
#include "win/test_dialog.h"
#include "win32/wide_win.h"

namespace {

// One message as the handler received it, with the window's visibility at that moment, so a test
// can tell when a dialog was shown and not only whether it was.
struct Seen {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool visible;
};

// Global because a handler is a plain function and has no other place to leave its record. Entries
// stand in order of arrival.
std::vector<Seen> g_seen;
// What RecordingHandler answers to a close command: 0 leaves the closing to the layer, 1 claims
// the command as handled.
int32_t g_closeAnswer = 0;
constexpr UINT kEndNow = WM_APP + 1;
constexpr UINT kAnswerSeven = WM_APP + 2;

// Records what reaches the handler; kEndNow ends the dialog the way the program does.
int32_t RecordingHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  g_seen.push_back({message, wParam, lParam, IsWindowVisible(window) != FALSE});
  switch (message) {
    case WM_SYSCOMMAND:
      // The system uses the low four bits of this wParam for itself, so they are masked off before
      // the comparison: 0xF063 still counts as SC_CLOSE, 0xF060.
      return (wParam & 0xFFF0) == SC_CLOSE ? g_closeAnswer : 0;
    case kEndNow:
      DialogEnd(window);
      return 1;
    case kAnswerSeven:
      return 7;
    default:
      return 0;
  }
}

bool SawMessage(UINT message) {
  for (const Seen& seen : g_seen) {
    if (seen.message == message) return true;
  }
  return false;
}

// Returns a pointer into g_seen, valid only until the vector grows or is cleared. Null means the
// message never arrived. Two such pointers can be compared to learn which message came first.
const Seen* FirstOf(UINT message) {
  for (const Seen& seen : g_seen) {
    if (seen.message == message) return &seen;
  }
  return nullptr;
}

// The message has to be posted before the run, since DialogRun returns only once the dialog has
// ended. It waits in the queue behind whatever was posted earlier, so an earlier message that ends
// the dialog keeps the handler from seeing it.
void RunUntilEnded(HWND dialog) {
  PostMessageW(dialog, kEndNow, 0, 0);
  DialogRun(dialog, RecordingHandler);
}

// The font still belongs to whoever set it and must not be deleted here. A window without a font
// of its own answers null, and the result then stays all zero.
LOGFONTW FontOf(HWND window) {
  LOGFONTW logFont{};
  auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  GetObjectW(font, sizeof logFont, &logFont);
  return logFont;
}

class Layer : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    // Both globals outlive a test, so without this reset a search could find messages of the test
    // before.
    g_seen.clear();
    g_closeAnswer = 0;
  }
  void TearDown() override {
    // Runs after the test body has been left and its ScopedDialog variables are gone, so anything
    // still counted was not given back.
    const LayerCounts left = LayerHoldings();
    EXPECT_EQ(left.records, 0);
    EXPECT_EQ(left.brushes, 0);
    EXPECT_EQ(left.bitmaps, 0);
    EXPECT_EQ(left.icons, 0);
    EXPECT_EQ(left.fonts, 0);
  }
};

TEST_F(Layer, CentredDialogHasExactClientSizeAndStaysHidden) {
  ScopedDialog dialog(418, 274, 0x000A0000);
  ASSERT_NE(dialog.get(), nullptr);

  RECT client{};
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 418);
  EXPECT_EQ(client.bottom, 274);

  RECT outer{};
  GetWindowRect(dialog, &outer);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Left plus right is twice the centre, which avoids a division. A difference of 1 is thus half a
  // pixel, as happens when one width is odd and the other even.
  EXPECT_LE(std::abs((outer.left + outer.right) - (work.left + work.right)), 1);
  EXPECT_LE(std::abs((outer.top + outer.bottom) - (work.top + work.bottom)), 1);

  const DWORD style = StyleOf(dialog);
  // An overlapped window: the system adds the caption and sibling clipping.
  EXPECT_EQ(style, 0x000A0854u | WS_CAPTION | WS_CLIPSIBLINGS);
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_EQ(TextOf(dialog, kSelf), "Test");
  EXPECT_EQ(LayerHoldings().records, 1);
}

TEST_F(Layer, DialogPlacement) {
  {
    // Centring a dialog larger than the work area would put its corner off the screen: 5000 wide
    // in 1920 gives (1920 - 5000) / 2 = -1540. The corner is expected at 0 instead, so that the
    // caption stays in reach.
    ScopedDialog larger(5000, 4000);
    RECT outer{};
    GetWindowRect(larger, &outer);
    EXPECT_EQ(outer.left, 0);
    EXPECT_EQ(outer.top, 0);
  }
  {
    // The position given is that of the outer frame, while the size given is that of the client
    // area.
    ScopedDialog placed(200, 100, 0x000A0000, 30, 40);
    RECT outer{};
    GetWindowRect(placed, &outer);
    EXPECT_EQ(outer.left, 30);
    EXPECT_EQ(outer.top, 40);
    RECT client{};
    GetClientRect(placed, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
  }
}

TEST_F(Layer, ControlKindsGetTheirClassesAndStyles) {
  struct Case {
    ControlKind kind;
    DWORD style;
    const wchar_t* className;
    DWORD expectedStyle;
    bool clientEdge;
  };
  // A style of 0 asks for the default of the kind, and any other style replaces it: the plain push
  // button has WS_TABSTOP, the one made with BS_CHECKBOX does not, and a list box with its own
  // style loses the client edge. The image kind keeps its bitmap bits, 0x0E, in both cases.
  const Case cases[] = {
      {ControlKind::PushButton, 0, L"Button", 0x50010000, false},
      {ControlKind::PushButton, BS_CHECKBOX, L"Button", 0x50000000 | BS_CHECKBOX, false},
      {ControlKind::Label, 0, L"Static", 0x50000000, false},
      {ControlKind::Label, SS_CENTER | SS_NOTIFY, L"Static", 0x50000000 | SS_CENTER | SS_NOTIFY,
       false},
      {ControlKind::Image, 0, L"Static", 0x5000000E, false},
      {ControlKind::Image, SS_NOTIFY, L"Static", 0x5000000E | SS_NOTIFY, false},
      {ControlKind::ImageButton, 0, L"Button", 0x50010080, false},
      {ControlKind::ListBox, 0, L"ListBox", 0x50210003, true},
      {ControlKind::ListBox, LBS_EXTENDEDSEL, L"ListBox", 0x50000001 | LBS_EXTENDEDSEL, false},
  };
  ScopedDialog dialog;
  unsigned id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(id);
    ControlAdd(dialog, {c.kind, id, "Text", {10, 10, 80, 40}, c.style});
    HWND control = ControlHandle(dialog, id);
    ASSERT_NE(control, nullptr);
    wchar_t className[32] = {};
    GetClassNameW(control, className, 32);
    EXPECT_EQ(lstrcmpiW(className, c.className), 0);
    // A list box hides its scroll bar while it has nothing to scroll.
    const DWORD scrollBars = c.kind == ControlKind::ListBox ? WS_VSCROLL | WS_HSCROLL : 0;
    EXPECT_EQ(StyleOf(control) & ~scrollBars, c.expectedStyle & ~scrollBars);
    EXPECT_EQ((ExStyleOf(control) & WS_EX_CLIENTEDGE) != 0, c.clientEdge);
    // Bitmap statics keep no font of their own.
    if (c.kind != ControlKind::Image) {
      EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), SendMessageW(dialog, WM_GETFONT, 0, 0));
    }
    const bool imageKind = c.kind == ControlKind::Image || c.kind == ControlKind::ImageButton;
    // For the two image kinds the text names a bitmap resource, so the window text stays empty.
    if (c.kind != ControlKind::ListBox) EXPECT_EQ(TextOf(dialog, id), imageKind ? "" : "Text");
    ++id;
  }
  // The dialog has one record and each control one more, here 1 + 9 = 10.
  EXPECT_EQ(LayerHoldings().records, 1 + static_cast<int>(sizeof cases / sizeof cases[0]));
}

TEST_F(Layer, DefaultPushButtonBecomesTheDialogsDefault) {
  ScopedDialog dialog;
  ControlAdd(dialog, {ControlKind::PushButton, 7, "Plain", {0, 0, 50, 20}});
  EXPECT_NE(LOWORD(SendMessageW(dialog, DM_GETDEFID, 0, 0)), 7);
  ControlAdd(dialog,
             {ControlKind::PushButton, 8, "Default", {0, 30, 50, 20}, WS_TABSTOP | BS_DEFPUSHBUTTON});
  // The answer packs two values: the low word holds the id, and the high word says whether there
  // is a default button at all.
  const LRESULT answer = SendMessageW(dialog, DM_GETDEFID, 0, 0);
  EXPECT_EQ(HIWORD(answer), DC_HASDEFID);
  EXPECT_EQ(LOWORD(answer), 8);
}

TEST_F(Layer, ImageThatIsNoResourceChangesNothing) {
  ScopedDialog dialog;
  // The control is made even if its bitmap cannot be found. Only the picture is missing, and no
  // bitmap is counted for it.
  ControlAdd(dialog, {ControlKind::Image, 20, "NOSUCHBITMAP", {5, 5, 40, 30}});
  ControlAdd(dialog, {ControlKind::ImageButton, 21, "NOSUCHBITMAP", {5, 50, 40, 30}});
  HWND image = ControlHandle(dialog, 20);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(SendMessageW(image, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  EXPECT_EQ(SendMessageW(ControlHandle(dialog, 21), BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  ControlSetImage(dialog, 20, "ALSONOTHERE");
  EXPECT_EQ(SendMessageW(image, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  EXPECT_EQ(LayerHoldings().bitmaps, 0);
  DialogSetIcon(dialog, "NOSUCHICON");
  EXPECT_EQ(LayerHoldings().icons, 0);
}

// A client rectangle starts at 0,0, so its right and bottom are the width and height.
SIZE ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

TEST_F(Layer, ImagesAndIconsComeFromTheProgramsResources) {
  ScopedDialog dialog;
  ControlAdd(dialog, {ControlKind::Image, 20, "LNG", {5, 5, 100, 100}, SS_NOTIFY});
  ControlAdd(dialog, {ControlKind::ImageButton, 21, "PRC", {5, 120, 60, 50}});
  HWND image = ControlHandle(dialog, 20);
  HWND button = ControlHandle(dialog, 21);
  // Asks the control itself whether a bitmap arrived, because a build without the program's
  // resources can check nothing further here.
  if (SendMessageW(image, STM_GETIMAGE, IMAGE_BITMAP, 0) == 0) {
    GTEST_SKIP() << "the program's bitmaps are not linked into this build";
  }
  // The image takes its bitmap's size; the button keeps its own.
  EXPECT_EQ(ClientSizeOf(image).cx, 24);
  EXPECT_EQ(ClientSizeOf(image).cy, 24);
  EXPECT_EQ(ClientSizeOf(button).cx, 60);
  EXPECT_NE(SendMessageW(button, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  EXPECT_EQ(TextOf(dialog, 20), "");
  EXPECT_EQ(LayerHoldings().bitmaps, 2);

  // The image is resized again for the new bitmap, from 24 x 24 to 10 x 28. An unknown name then
  // leaves both picture and size alone. The count stays at 2 throughout, so the replaced bitmap
  // was released.
  ControlSetImage(dialog, 20, "VER");
  EXPECT_EQ(ClientSizeOf(image).cx, 10);
  EXPECT_EQ(ClientSizeOf(image).cy, 28);
  ControlSetImage(dialog, 20, "NOSUCHBITMAP");
  EXPECT_EQ(ClientSizeOf(image).cx, 10);
  EXPECT_EQ(LayerHoldings().bitmaps, 2);

  DialogSetIcon(dialog, "AICO");
  DialogSetIcon(dialog, "AICO");
  // One big and one small icon. Setting them twice must not make four, so the second call has to
  // release the first pair.
  EXPECT_EQ(LayerHoldings().icons, 2);
  EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), 0);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0)),
                          &info));
  // The width of the mask tells the size of the icon. The height would not do for a monochrome
  // icon, whose mask holds two pictures one above the other.
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof mask, &mask);
  EXPECT_EQ(mask.bmWidth, 16);
  // GetIconInfo hands out new bitmaps that the caller must delete. The colour bitmap is null for a
  // monochrome icon.
  DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
}

TEST_F(Layer, ColourAnswers) {
  ScopedDialog dialog;
  ControlAdd(dialog, {ControlKind::Label, 1, "coloured", {0, 0, 80, 20}});
  ControlAdd(dialog, {ControlKind::ListBox, 2, "", {0, 30, 80, 60}});
  ControlAdd(dialog, {ControlKind::Label, 3, "plain", {0, 100, 80, 20}});
  ControlAdd(dialog, {ControlKind::PushButton, 4, "button", {0, 130, 80, 20}});
  // Bits above the colour are dropped; any negative value means the system colour.
  ControlSetColour(dialog, 1, 0x7F123456, 0x00ABCDEF);
  // Both values are negative, so this list box uses system colours and needs no brush of its own.
  ControlSetColour(dialog, 2, -1, -5);
  ControlSetColour(dialog, 4, -1, 0x00010203);
  ControlSetColour(dialog, 4, -1, 0x00040506);  // the brush it replaces goes
  ControlSetColour(dialog, 999, 0, 0);          // no such control
  // One brush for control 1 and one for control 4. The list box uses system brushes, the brush
  // that control 4 had first is gone, and the unknown id 999 added none.
  EXPECT_EQ(LayerHoldings().brushes, 2);

  HDC dc = GetDC(dialog);
  // Plays the part of a control asking its parent for colours. The device context first gets two
  // odd colours, so that a check further down cannot pass on what an earlier question left behind.
  auto ask = [&](UINT message, unsigned id) {
    SetTextColor(dc, RGB(1, 1, 1));
    SetBkColor(dc, RGB(2, 2, 2));
    return reinterpret_cast<HBRUSH>(SendMessageW(dialog, message, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(ControlHandle(dialog, id))));
  };
  auto brushColour = [](HBRUSH brush) {
    LOGBRUSH logBrush{};
    GetObjectW(brush, sizeof logBrush, &logBrush);
    return logBrush.lbColor;
  };

  HBRUSH brush = ask(WM_CTLCOLORSTATIC, 1);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brushColour(brush), 0x00ABCDEFu);
  EXPECT_EQ(GetTextColor(dc), 0x00123456u);
  EXPECT_EQ(GetBkColor(dc), 0x00ABCDEFu);

  EXPECT_EQ(ask(WM_CTLCOLORLISTBOX, 2), GetSysColorBrush(COLOR_WINDOW));
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_WINDOW));
  // The same list box is asked through other messages and gets other system colours, so a negative
  // colour is resolved by the message and not by the kind of control.
  EXPECT_EQ(ask(WM_CTLCOLORSTATIC, 2), GetSysColorBrush(COLOR_BTNFACE));
  EXPECT_EQ(ask(WM_CTLCOLORMSGBOX, 2), GetSysColorBrush(COLOR_MENU));
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_MENUTEXT));

  EXPECT_EQ(brushColour(ask(WM_CTLCOLORBTN, 4)), 0x00040506u);
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_BTNTEXT));

  // Not coloured: the dialog manager's own answer.
  const HBRUSH system = reinterpret_cast<HBRUSH>(
      DefWindowProcW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(ControlHandle(dialog, 3))));
  // Control 3 was never given a colour, so the layer must not step in with a brush of its own.
  EXPECT_EQ(ask(WM_CTLCOLORSTATIC, 3), system);
  ReleaseDC(dialog, dc);
}

TEST_F(Layer, FontHeightsFollowPointsAtTheScreenResolution) {
  struct Case {
    int points;
    unsigned style;
    LONG height;
  };
  // The height is minus the points times 96 / 72, rounded: 10 points give 13.33 and so -13, 12
  // give -16, and 8 give 10.67 and so -11. With 0 points the height is that of 8. Negative heights
  // measure the characters without the leading above them.
  const Case cases[] = {{10, kBold, -13}, {12, kItalic | kUnderline, -16}, {8, 0, -11},
                        {0, kStrikeOut, -11}};
  ScopedDialog dialog;
  HDC dc = GetDC(dialog);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(dialog, dc);
  // The expected heights hold only at 96 dots per inch.
  if (dpi != 96) GTEST_SKIP() << "screen resolution is " << dpi << " dpi";

  std::vector<FontShare> fonts;
  unsigned id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    FontShare font = FontNew("Arial", c.points, c.style);
    // The shares are kept because each font has to be ended by hand further down.
    fonts.push_back(font);
    ControlAdd(dialog, {ControlKind::Label, id, "text", {0, 20 * static_cast<int>(id), 100, 20}});
    ControlSetFont(dialog, id, font);
    const LOGFONTW logFont = FontOf(ControlHandle(dialog, id));
    EXPECT_EQ(logFont.lfHeight, c.height);
    EXPECT_EQ(logFont.lfWeight, (c.style & kBold) != 0 ? 700 : 400);
    EXPECT_EQ(logFont.lfItalic != 0, (c.style & kItalic) != 0);
    EXPECT_EQ(logFont.lfUnderline != 0, (c.style & kUnderline) != 0);
    EXPECT_EQ(logFont.lfStrikeOut != 0, (c.style & kStrikeOut) != 0);
    EXPECT_EQ(Narrow(logFont.lfFaceName, -1), "Arial");
    ++id;
  }
  // One font on two controls is still one GDI font.
  ControlSetFont(dialog, 2, fonts[0]);
  EXPECT_EQ(SendMessageW(ControlHandle(dialog, 2), WM_GETFONT, 0, 0),
            SendMessageW(ControlHandle(dialog, 1), WM_GETFONT, 0, 0));
  // Four calls of FontNew, four fonts. Sharing the first with control 2 made no new one, and it
  // left the second font without a control.
  EXPECT_EQ(LayerHoldings().fonts, 4);

  // Font 2 is no longer shown by any control: it can go while the dialog lives.
  FontEnd(fonts[1]);
  EXPECT_EQ(LayerHoldings().fonts, 3);
  // Fonts still shown are only marked; they go with the last control that shows them.
  FontEnd(fonts[0]);
  EXPECT_EQ(LayerHoldings().fonts, 3);
  DestroyWindow(dialog);
  // Destroying the dialog frees the first font, which was already marked. The last two have not
  // been ended, so they stay although no control shows them.
  EXPECT_EQ(LayerHoldings().fonts, 2);
  // Nothing shows these two any more, so they go at once. TearDown would count them otherwise.
  FontEnd(fonts[2]);
  FontEnd(fonts[3]);
}

TEST_F(Layer, HiddenDialogRunsItsLoopAndGetsInitThenSize) {
  ScopedDialog dialog;
  ControlShow(dialog, kSelf, SW_HIDE);
  RunUntilEnded(dialog);

  EXPECT_FALSE(IsWindow(dialog));
  ASSERT_GE(g_seen.size(), 3u);
  EXPECT_EQ(g_seen[0].message, static_cast<UINT>(WM_INITDIALOG));
  // In this layer's WM_INITDIALOG, wParam carries the dialog's own handle, where Windows itself
  // would pass the control that gets the focus.
  EXPECT_EQ(g_seen[0].wParam, reinterpret_cast<WPARAM>(dialog.get()));
  EXPECT_EQ(g_seen[1].message, static_cast<UINT>(WM_SIZE));
  EXPECT_EQ(g_seen[1].wParam, static_cast<WPARAM>(SIZE_RESTORED));
  // The client size travels as width in the low word and height in the high word. 418 x 274 is
  // what a ScopedDialog made without arguments has.
  EXPECT_EQ(g_seen[1].lParam, MAKELPARAM(418, 274));
  const Seen* end = FirstOf(kEndNow);
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(end->visible);
  for (const Seen& seen : g_seen) EXPECT_FALSE(seen.visible) << "message " << seen.message;
  EXPECT_EQ(std::count_if(g_seen.begin(), g_seen.end(),
                          [](const Seen& s) { return s.message == WM_INITDIALOG; }),
            1);
}

TEST_F(Layer, AnyOtherInitialStateShowsTheDialog) {
  ScopedDialog dialog;
  ControlShow(dialog, kSelf, SW_SHOWMINIMIZED);
  RunUntilEnded(dialog);
  const Seen* end = FirstOf(kEndNow);
  ASSERT_NE(end, nullptr);
  // A minimised window counts as visible too: IsWindowVisible reads the visible style, not whether
  // anything can be seen on the screen.
  EXPECT_TRUE(end->visible);
  EXPECT_FALSE(SawMessage(WM_ACTIVATE));
}

TEST_F(Layer, CloseCommandEndsTheDialogUnlessTheHandlerAnswers) {
  for (int32_t answer : {0, 1}) {
    SCOPED_TRACE(answer);
    g_seen.clear();
    g_closeAnswer = answer;
    ScopedDialog dialog;
    ControlShow(dialog, kSelf, SW_HIDE);  // destroying a shown window costs seconds under Wine
    // Queued ahead of the message that RunUntilEnded posts, so the close command is handled first.
    // If the handler claims it, the dialog lives on until kEndNow, and that way of ending also
    // passes through WM_CLOSE and WM_DESTROY.
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    RunUntilEnded(dialog);
    EXPECT_FALSE(IsWindow(dialog));
    ASSERT_TRUE(SawMessage(WM_SYSCOMMAND));
    EXPECT_TRUE(SawMessage(WM_CLOSE));
    EXPECT_TRUE(SawMessage(WM_DESTROY));
    // Answered 0, the dialog ends at SC_CLOSE and never sees the later message.
    EXPECT_EQ(SawMessage(kEndNow), answer != 0);
    if (answer == 0) {
      // Both pointers lead into the same vector, so the lower one is the earlier message.
      EXPECT_LT(FirstOf(WM_SYSCOMMAND), FirstOf(WM_CLOSE));
      EXPECT_LT(FirstOf(WM_CLOSE), FirstOf(WM_DESTROY));
    }
  }
}

LRESULT g_sentAnswer = 0;

// Sends from inside the handler, while the loop is running, so the messages pass through the
// layer's window procedure and come back before the dialog ends. The rest goes to
// RecordingHandler, which would note a WM_ACTIVATE if one were let through.
int32_t ActivatingHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kEndNow) {
    SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
    SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
    g_sentAnswer = SendMessageW(window, kAnswerSeven, 0, 0);
    DialogEnd(window);
    return 1;
  }
  return RecordingHandler(window, message, wParam, lParam);
}

TEST_F(Layer, HandlerNeverSeesActivationAndItsAnswerReachesTheSender) {
  g_sentAnswer = 0;
  ScopedDialog dialog;
  PostMessageW(dialog, kEndNow, 0, 0);
  DialogRun(dialog, ActivatingHandler);
  EXPECT_FALSE(SawMessage(WM_ACTIVATE));
  EXPECT_TRUE(SawMessage(kAnswerSeven));
  // The return value of an ordinary dialog procedure tells only whether the message was handled.
  // The 7 shows that the layer hands the handler's own answer to the sender.
  EXPECT_EQ(g_sentAnswer, 7);
}

int32_t EndAtTimer(HWND window, UINT message, WPARAM, LPARAM) {
  if (message == WM_TIMER) {
    // The id must match the one SetTimer is given in IdleLoopSleeps.
    KillTimer(window, 1);
    DialogEnd(window);
    return 1;
  }
  return 0;
}

// Thread times come as two 32-bit halves that count units of 100 ns, so 10000 of them make a
// millisecond: 1500000 units are 150 ms. Kernel and user time are added, because a spinning loop
// can spend its time in either.
ULONGLONG ThreadCpuMilliseconds() {
  FILETIME created{}, exited{}, kernel{}, user{};
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto ticks = [](const FILETIME& t) {
    return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return (ticks(kernel) + ticks(user)) / 10000;
}

TEST_F(Layer, IdleLoopSleeps) {
  ScopedDialog dialog;
  ControlShow(dialog, kSelf, SW_HIDE);
  SetTimer(dialog, 1, 600, nullptr);
  const ULONGLONG wallStart = GetTickCount64();
  const ULONGLONG cpuStart = ThreadCpuMilliseconds();
  DialogRun(dialog, EndAtTimer);
  const ULONGLONG wall = GetTickCount64() - wallStart;
  const ULONGLONG cpu = ThreadCpuMilliseconds() - cpuStart;
  EXPECT_FALSE(IsWindow(dialog));
  // The timer is set to 600 ms. The lower bound of 500 leaves room for the coarse steps of the
  // tick count.
  EXPECT_GE(wall, 500u);
  // Of 600 ms on the clock, less than 150 may be processor time. A loop that polls an empty queue
  // would use nearly all of it.
  EXPECT_LT(cpu, wall / 4) << "the loop spun while the queue was empty";
}

TEST_F(Layer, ControlShowAfterTheRunStartedActsAtOnce) {
  ScopedDialog dialog;
  ControlAdd(dialog, {ControlKind::Label, 1, "text", {0, 0, 50, 20}});
  // Child controls follow at once even before the run. Only the dialog's own state is held back
  // until then.
  ControlShow(dialog, 1, SW_HIDE);
  EXPECT_EQ(StyleOf(ControlHandle(dialog, 1)) & WS_VISIBLE, 0u);
  ControlShow(dialog, 1, SW_SHOW);
  EXPECT_NE(StyleOf(ControlHandle(dialog, 1)) & WS_VISIBLE, 0u);

  // Before the run, the dialog only remembers; once running, it hides at once.
  ControlShow(dialog, kSelf, SW_SHOW);
  EXPECT_FALSE(IsWindowVisible(dialog));
  struct Hider {
    static int32_t Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == kEndNow) {
        ControlShow(window, kSelf, SW_HIDE);
        // Makes its own entry after the call to ControlShow, because RecordingHandler would note
        // the visibility before the hide.
        g_seen.push_back({message, 0, 0, IsWindowVisible(window) != FALSE});
        DialogEnd(window);
        return 1;
      }
      return RecordingHandler(window, message, wParam, lParam);
    }
  };
  PostMessageW(dialog, kEndNow, 0, 0);
  DialogRun(dialog, Hider::Handle);
  const Seen* end = FirstOf(kEndNow);
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(end->visible);
}

TEST_F(Layer, ControlTextEnableAndTargets) {
  ScopedDialog dialog;
  ControlAdd(dialog, {ControlKind::PushButton, 5, "Scan", {0, 0, 60, 20}});
  ControlSetText(dialog, 5, "Rescan");
  EXPECT_EQ(TextOf(dialog, 5), "Rescan");
  HWND button = ControlHandle(dialog, 5);
  ASSERT_NE(button, nullptr);
  // With kSelf the window passed in is itself the target, which lets the same functions serve a
  // dialog, one of its controls or a bare handle.
  EXPECT_EQ(ControlHandle(button, kSelf), button);
  EXPECT_EQ(ControlHandle(dialog, 77), nullptr);
  EXPECT_EQ(ControlHandle(nullptr, 5), nullptr);
  EXPECT_EQ(TextOf(button, kSelf), "Rescan");
  ControlEnable(dialog, 5, false);
  EXPECT_FALSE(IsWindowEnabled(button));
  ControlEnable(button, kSelf, true);
  EXPECT_TRUE(IsWindowEnabled(button));
  // Nothing happens for an ID that names no control.
  ControlSetText(dialog, 77, "x");
  EXPECT_EQ(TextOf(dialog, 77), "");
  // A button is no dialog of this layer, so nothing may be created inside it.
  ControlAdd(button, {ControlKind::Label, 6, "not a dialog", {0, 0, 10, 10}});
  EXPECT_EQ(GetDlgItem(button, 6), nullptr);
}

// The program's own texts are UTF-8 and show their letters on any code page; a text of the system
// code page (a window title, a program name) crosses to UTF-16 and back unchanged, and to UTF-8 to
// be shown among them.
TEST_F(Layer, TextsCrossTheSystemCodePage) {
  // The bytes are written as escapes, so the test does not depend on the encoding of its source:
  // C3 A9, C3 A0 and E2 82 AC are the UTF-8 forms of the three letters compared below.
  const std::string utf8 = "D\xC3\xA9j\xC3\xA0 vu \xE2\x82\xAC";
  ScopedDialog dialog;
  ControlAdd(dialog, {ControlKind::Label, 1, utf8, {0, 0, 100, 20}});
  wchar_t wide[32] = {};
  GetWindowTextW(ControlHandle(dialog, 1), wide, 32);
  EXPECT_STREQ(wide, L"D\u00E9j\u00E0 vu \u20AC");
  EXPECT_EQ(WidenUtf8(utf8), L"D\u00E9j\u00E0 vu \u20AC");
  // A null pointer gives an empty text even with a length of 3, so the length must not lead to a
  // read.
  EXPECT_EQ(Narrow(nullptr, 3), "");
  EXPECT_EQ(Widen(""), L"");
  EXPECT_EQ(Utf8FromAnsi(""), "");

  // The single bytes E9, E0 and 80 stand for these letters in code page 1252. Under another code
  // page the comparisons below would not hold.
  if (GetACP() != 1252) GTEST_SKIP() << "code page " << GetACP();
  const std::string ansi = "D\xE9j\xE0 vu \x80";
  EXPECT_EQ(Widen(ansi), L"D\u00E9j\u00E0 vu \u20AC");
  EXPECT_EQ(Narrow(Widen(ansi)), ansi);
  EXPECT_EQ(Utf8FromAnsi(ansi), utf8);
}

TEST_F(Layer, EverythingHeldIsGivenBackWhenTheDialogGoes) {
  FontShare font = FontNew("Tahoma", 9, kBold);
  {
    ScopedDialog dialog;
    ControlAdd(dialog, {ControlKind::Label, 1, "a", {0, 0, 50, 20}});
    ControlAdd(dialog, {ControlKind::ListBox, 2, "", {0, 30, 50, 50}});
    ControlAdd(dialog, {ControlKind::ImageButton, 3, "NOSUCHBITMAP", {0, 90, 30, 30}});
    ControlSetColour(dialog, 1, 0xFF, 0xFF00);
    ControlSetColour(dialog, kSelf, 0, 0xFFFFFF);
    ControlSetFont(dialog, 1, font);
    ControlSetFont(dialog, 2, font);
    const LayerCounts held = LayerHoldings();
    // The dialog and three controls make four records. The label and the dialog itself hold a
    // brush each, and the font counts once although two controls show it.
    EXPECT_EQ(held.records, 4);
    EXPECT_EQ(held.brushes, 2);
    EXPECT_EQ(held.fonts, 1);
    ControlShow(dialog, kSelf, SW_HIDE);
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    DialogRun(dialog, RecordingHandler);
    // Checked while the ScopedDialog is still in scope, so it is the end of the window that
    // returns everything and not the destructor.
    EXPECT_EQ(LayerHoldings().records, 0);
    EXPECT_EQ(LayerHoldings().brushes, 0);
  }
  // The font was never ended while the dialog lived, so it outlasts the dialog and is given back
  // here.
  FontEnd(font);
}

}  // namespace
