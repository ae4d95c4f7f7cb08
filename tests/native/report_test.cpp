/*
 * Checks the account of a restore from counting to display. ReportFailed adds to the failure count
 * and to the CR-separated list, and ReportBalloonText turns the report into wording through a
 * lookup function passed in by the caller. WholeLinesWithin then shortens the text to what the
 * balloon can hold without splitting a line.
 */
#include "restore/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/catalogue.h"
#include "text/strings.h"

namespace {

TEST(RestoreReport, FailedProgramsJoinedByCr) {
  RestoreReport report;
  ReportFailed(report, "[notepad.exe]  Untitled  800x600 @ 10,20");
  EXPECT_EQ(report.failed, 1);
  EXPECT_EQ(report.failedList, "- notepad.exe");
  // The list gains a CR only between names, so a single failure leaves none at either end.
  ReportFailed(report, "[b.exe]  B  1x1 @ 0,0");
  EXPECT_EQ(report.failed, 2);
  EXPECT_EQ(report.failedList, "- notepad.exe\r- b.exe");
  EXPECT_EQ(report.restored, 0);
}

TEST(RestoreReport, FailedListNeverEndsInCrEvenForEmptyNames) {
  RestoreReport report;
  // An entry without a program name still counts and still adds its dash; the second call puts a
  // CR between the two.
  ReportFailed(report, "");
  ReportFailed(report, "");
  EXPECT_EQ(report.failed, 2);
  EXPECT_EQ(report.failedList, "- \r- ");
}

// A hand-edited entry can hold "|" in its program part: the failed list shows it as "_".
TEST(RestoreReport, BarInAHandEditedNameIsWrittenAsUnderscore) {
  RestoreReport report;
  ReportFailed(report, "[a|b.exe]  t  1x1 @ 0,0");
  ReportFailed(report, "[c.exe]  t  1x1 @ 0,0");
  EXPECT_EQ(report.failed, 2);
  EXPECT_EQ(report.failedList, "- a_b.exe\r- c.exe");
}

// Binds the language into the lookup, since ReportBalloonText itself passes on nothing but a key.
std::string Balloon(const RestoreReport& report, Language language) {
  return ReportBalloonText(report,
                           [language](TextKey key) { return LookupText(key, language, 0); });
}

TEST(ReportBalloonText, ComposesCountsWordingAndFailedList) {
  // The braces give restored, failed and the failed list, in that order. A part whose count is 0
  // is left out together with its CR, so a report of two zeros gives an empty text.
  EXPECT_EQ(Balloon({2, 1, "- notepad.exe"}, Language::English),
            "2 windows restored\r1 window could not be restored:\r- notepad.exe");
  EXPECT_EQ(Balloon({1, 0, ""}, Language::English), "1 window restored");
  EXPECT_EQ(Balloon({0, 2, "- a.exe\r- b.exe"}, Language::English),
            "2 windows could not be restored:\r- a.exe\r- b.exe");
  EXPECT_EQ(Balloon({0, 0, ""}, Language::English), "");
  EXPECT_EQ(Balloon({1, 1, "- a.exe"}, Language::French),
            "1 fenêtre restaurée\r1 fenêtre n'a pas pu être restaurée :\r- a.exe");
}

TEST(ReportBalloonText, AsksForTheSingularOnlyForOne) {
  const struct {
    int32_t restored;
    int32_t failed;
    std::vector<std::string> keys;
  } cases[] = {
      {1, 2, {"BALOON_REST_OK<", "BALOON_REST_KO>"}},
      {2, 1, {"BALOON_REST_OK>", "BALOON_REST_KO<"}},
  };
  for (const auto& c : cases) {
    RestoreReport report;
    report.restored = c.restored;
    report.failed = c.failed;
    std::vector<std::string> keys;
    // The lookup records each key and returns an empty text, so the test sees which wordings are
    // asked for and in what order, whatever the catalogue says.
    ReportBalloonText(report, [&keys](TextKey key) {
      keys.emplace_back(TextKeyName(key));
      return std::string();
    });
    EXPECT_EQ(keys, c.keys) << c.restored << " restored, " << c.failed << " failed";
  }
}

// The balloon holds 254 UTF-16 characters: a long failed list shows only the names that fit whole,
// never a cut name or a dash without one.
TEST(ReportBalloonText, LongListShowsWholeLinesOnly) {
  constexpr size_t kBalloonChars = 254;
  // The catalogue's UTF-8 as the balloon holds it: its letters all lie below U+0800.
  auto utf16 = [](const std::string& utf8) {
    std::wstring wide;
    for (size_t i = 0; i < utf8.size(); ++i) {
      const auto byte = static_cast<unsigned char>(utf8[i]);
      // A byte below 0x80 stands for itself. The test for the last byte keeps the ++i below from
      // stepping past the end.
      if (byte < 0x80 || i + 1 == utf8.size()) {
        wide += static_cast<wchar_t>(byte);
      } else {
        // Joins five bits of the lead byte with six of the next: 0xC3 0xA9 gives 0xC0 | 0x29,
        // which is 0xE9, the letter é.
        wide += static_cast<wchar_t>(((byte & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
      }
    }
    return wide;
  };
  RestoreReport report;
  report.restored = 1;
  for (int n = 1; n <= 30; ++n) {
    ReportFailed(report, "[missing-program-" + std::string(n < 10 ? "0" : "") + DecimalText(n) +
                             ".exe]  Missing  640x480 @ 0,0");
  }
  struct {
    Language language;
    const wchar_t* lastLine;
  } const cases[] = {
      {Language::English, L"\r- missing-program-08.exe"},
      {Language::French, L"\r- missing-program-07.exe"},
  };
  for (const auto& c : cases) {
    const std::wstring full = utf16(ReportBalloonText(
        report, [&c](TextKey key) { return LookupText(key, c.language, 0); }));
    // The result is a view into full, so full has to outlive it.
    const std::wstring_view shown = WholeLinesWithin(std::wstring_view(full), kBalloonChars);
    EXPECT_LE(shown.size(), kBalloonChars);
    EXPECT_EQ(full.substr(0, shown.size()), shown);
    // Together with the prefix check above, a CR as the next character proves that the cut fell
    // between two lines.
    EXPECT_EQ(full.substr(shown.size(), 1), L"\r") << "ends where a line ends";
    EXPECT_EQ(shown.substr(shown.rfind(L'\r')), c.lastLine);
  }
}

}  // namespace
