// The README's pictures of everyday work: the real program beside stand-ins for an editor, a
// calculator and Notepad (copies of the fixture under those names), in English and French, and
// the report after a click on the icon. scripts/screenshots crops the screens it leaves.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fixture_support.h"
#include "restore/entry.h"
#include "screenshot.h"
#include "storage/restore_list.h"
#include "ui/configurator/ids.h"
#include "zembrit_driver.h"

namespace {

constexpr DWORD kWaitMs = 10000;

struct StandIn {
  const wchar_t* exe;
  const char* title;
  const char* label;
};

constexpr StandIn kNotepad{L"notepad.exe", "Untitled - Notepad", "[notepad.exe]  Untitled"};
constexpr StandIn kCalculator{L"calc.exe", "Calculator", "[calc.exe]  Calculator"};
constexpr StandIn kEditor{L"editor.exe", "Report, week 3 - Editor", "[editor.exe]  Report"};

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override { zdriver::RemoveTree(zdriver::StorageFolder()); }
  void TearDown() override { zdriver::RemoveTree(zdriver::StorageFolder()); }

  // Each picture is cropped to the largest thing on the screen: the stand-ins stay smaller than it
  // and clear of it (the configurator is centred).
  void StartStandIns(const char* smallOnesState, const char* editorState) {
    ASSERT_TRUE(notepad_.Start(kNotepad.exe, {{smallOnesState, fixture::Rect(10, 40, 300, 180), kNotepad.title}}));
    ASSERT_TRUE(
        calculator_.Start(kCalculator.exe, {{smallOnesState, fixture::Rect(970, 40, 200, 240), kCalculator.title}}));
    ASSERT_TRUE(editor_.Start(kEditor.exe, {{editorState, fixture::Rect(10, 580, 330, 190), kEditor.title}}));
  }

  fixture::Process notepad_, calculator_, editor_;
};

TEST_F(Pictures, ConfiguratorBesideEverydayProgramsInEnglishAndFrench) {
  StartStandIns("normal", "normal");
  zdriver::Zembrit z;
  ASSERT_TRUE(z.Start());
  ASSERT_NE(z.Dialog(), nullptr);
  for (const StandIn& program : {kNotepad, kCalculator, kEditor})
    ASSERT_NE(z.FindItem(IDC_FULL_LIST, program.label), 0) << program.label;
  ASSERT_TRUE(z.Select(IDC_FULL_LIST, z.FindItem(IDC_FULL_LIST, kNotepad.label)));
  ASSERT_TRUE(z.Select(IDC_FULL_LIST, z.FindItem(IDC_FULL_LIST, kEditor.label)));
  ASSERT_TRUE(z.Command(IDC_ADD));
  ASSERT_EQ(z.ListTexts(IDC_RESTORE_LIST).size(), 2u);
  EXPECT_TRUE(shots::Screenshot("everyday_configurator_en"));

  ASSERT_TRUE(z.Command(CMD_FRENCH));
  EXPECT_TRUE(shots::Screenshot("everyday_configurator_fr"));
  ASSERT_TRUE(z.Command(CMD_ENGLISH));
}

// The colours a control shows on the screen, inside its edge, each with how many pixels show it.
std::map<COLORREF, int> ColoursInside(HWND control) {
  constexpr int kEdge = 4;
  RECT r = fixture::WindowRect(control);
  InflateRect(&r, -kEdge, -kEdge);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  std::map<COLORREF, int> colours;
  if (width <= 0 || height <= 0) return colours;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ before = SelectObject(memory, copy);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) ++colours[GetPixel(memory, x, y)];
  SelectObject(memory, before);
  DeleteObject(copy);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return colours;
}

bool IsGrey(COLORREF colour) { return GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour); }

// Relative luminance as the contrast ratio of readable pictures counts it.
double Luminance(COLORREF colour) {
  auto linear = [](BYTE channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) + 0.0722 * linear(GetBValue(colour));
}

double Contrast(COLORREF a, COLORREF b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF Darkest(const std::map<COLORREF, int>& colours) {
  return std::min_element(colours.begin(), colours.end(),
                          [](const auto& a, const auto& b) { return Luminance(a.first) < Luminance(b.first); })
      ->first;
}

std::string Hex(COLORREF colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

// Add, Update and Remove disabled, then enabled, in both languages. A picture button draws its
// picture in both states: a disabled one in greys only, its shape at 3:1 or more against the face
// so that it still reads, not as a flat box of one shadow colour beside the face and highlight
// colours and not in its full colours; an enabled one in colour.
TEST_F(Pictures, PictureButtonsShowTheirPicturesDisabledAndEnabled) {
  constexpr size_t kPictureColours = 8;
  constexpr double kReadableContrast = 3.0;
  // Enough of the picture to make out its shape, not a stray dark pixel.
  constexpr int kReadablePixels = 16;
  constexpr struct {
    int command;
    const char* suffix;
  } kLanguages[] = {{CMD_ENGLISH, "en"}, {CMD_FRENCH, "fr"}};
  constexpr struct {
    int id;
    const char* name;
  } kButtons[] = {{IDC_ADD, "Add"}, {IDC_UPDATE, "Update"}, {IDC_REMOVE, "Remove"}};

  StartStandIns("normal", "normal");
  zdriver::Zembrit z;
  ASSERT_TRUE(z.Start());
  ASSERT_NE(z.Dialog(), nullptr);
  const int notepad = z.FindItem(IDC_FULL_LIST, kNotepad.label);
  ASSERT_NE(notepad, 0);
  ASSERT_TRUE(z.Select(IDC_FULL_LIST, notepad));
  ASSERT_TRUE(z.Command(IDC_ADD));
  ASSERT_EQ(z.ListTexts(IDC_RESTORE_LIST).size(), 1u);

  for (const auto& language : kLanguages) {
    ASSERT_TRUE(z.Command(language.command));
    for (const bool enabled : {false, true}) {
      ASSERT_TRUE(z.Select(IDC_FULL_LIST, enabled ? notepad : 0, enabled));
      ASSERT_TRUE(z.Select(IDC_RESTORE_LIST, enabled ? 1 : 0, enabled));
      ASSERT_TRUE(shots::Drawn(z.Dialog()));
      const std::string state = enabled ? "enabled" : "disabled";
      EXPECT_TRUE(shots::Screenshot("buttons_" + state + "_" + language.suffix));
      for (const auto& button : kButtons) {
        SCOPED_TRACE(std::string(button.name) + " " + state + " in " + language.suffix);
        EXPECT_EQ(z.Enabled(button.id), enabled);
        const std::map<COLORREF, int> colours = ColoursInside(z.Control(button.id));
        ASSERT_GE(colours.size(), kPictureColours) << "no picture";
        const auto coloured = std::find_if(colours.begin(), colours.end(), [](const auto& c) { return !IsGrey(c.first); });
        if (enabled) {
          EXPECT_TRUE(coloured != colours.end()) << "the picture in greys only";
          continue;
        }
        EXPECT_TRUE(coloured == colours.end()) << "a colour in a greyed picture: " << Hex(coloured->first);
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        int readable = 0;
        for (const auto& [colour, pixels] : colours)
          if (Contrast(colour, face) >= kReadableContrast) readable += pixels;
        EXPECT_GE(readable, kReadablePixels) << "darkest " << Hex(Darkest(colours)) << " on " << Hex(face);
      }
    }
  }
  ASSERT_TRUE(z.Command(CMD_ENGLISH));
}

// The editor is maximised, so the balloon shows on its plain client area; the others stay
// minimised through the restore, out of the balloon's way.
TEST_F(Pictures, ReportOfAClickOnTheIcon) {
  StartStandIns("min", "max");
  const std::string list = zdriver::RestoreListBytes(
      {ComposeEntry(kNotepad.label, {60, 80, 420, 300}), ComposeEntry(kCalculator.label, {900, 60, 260, 320}),
       ComposeEntry(kEditor.label, {120, 120, 700, 500}), ComposeEntry("[paint.exe]  Sketch", {200, 200, 640, 480})});
  ASSERT_TRUE(zdriver::WriteBytes(zdriver::RestoreListPath(), list));
  zdriver::Zembrit z;
  ASSERT_TRUE(z.Start());
  ASSERT_NE(z.Dialog(), nullptr);
  // The agent greets with a balloon of two lines; the report, of three, takes its place. It grows
  // away from the icon: down from Wine's own tray at the screen's top, up from a taskbar's at the
  // bottom (icewm).
  const auto balloonHeight = [] {
    const std::vector<HWND> balloons = zdriver::ShownTooltips(true);
    if (balloons.empty()) return LONG{0};
    const RECT r = fixture::WindowRect(balloons.front());
    return r.bottom - r.top;
  };
  ASSERT_TRUE(fixture::WaitUntil([] { return zdriver::BalloonShown(); }, kWaitMs));
  const LONG greeting = balloonHeight();
  ASSERT_TRUE(z.Send(kTrayMessage, 0, WM_LBUTTONUP));
  ASSERT_TRUE(fixture::WaitUntil([&] { return balloonHeight() > greeting; }, kWaitMs));
  shots::Drawn(zdriver::ShownTooltips(true).front());
  EXPECT_TRUE(shots::Screenshot("everyday_balloon_report"));
  // Ended through its menu, so its icon does not linger into the next test.
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

}  // namespace
