#include "restore/inventory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The buffer the title request fills: the text, its NUL, then the blank filler.
std::string TitleBuffer(const std::string& title) {
  std::string buffer(kTitleBufferChars, ' ');
  const size_t kept = std::min(title.size(), static_cast<size_t>(kTitleBufferChars - 1));
  buffer.replace(0, kept, title, 0, kept);
  buffer[kept] = '\0';
  return buffer;
}

struct WindowCase {
  uint32_t handle;
  const char* lowerExe;
  const char* title;
  const char* line;  // without its TAB
  const char* label;
};

TEST(InventoryLine, WorkedExamplesComeOutByteForByte) {
  const WindowCase cases[] = {
      {656172, "notepad.exe", "Untitled - Notepad", "656172,[notepad.exe]  Untitled ", "[notepad.exe]  Untitled"},
      {1180400, "calc.exe", "Calculator", "1180400,[calc.exe]  Calculator", "[calc.exe]  Calculator"},
      {394520, "editor.exe", "Report, week 3 - Editor", "394520,[editor.exe]  Report, week 3 ",
       "[editor.exe]  Report"},
      {459300, "mail.exe", "- Inbox", "459300,[mail.exe]  ", "[mail.exe]"},
      {525112, "paint.exe", "Foo-Bar", "525112,[paint.exe]  Foo", "[paint.exe]  Foo"},
      // Two hyphens and two commas: the title ends at the first hyphen, the label at the first comma.
      {525113, "paint.exe", "Foo-Bar-Baz", "525113,[paint.exe]  Foo", "[paint.exe]  Foo"},
      {394521, "editor.exe", "Notes, draft, v2 - Part 1 - Editor", "394521,[editor.exe]  Notes, draft, v2 ",
       "[editor.exe]  Notes"},
      {4294967295u, "a.exe", "   ", "4294967295,[a.exe]  ", "[a.exe]"},
  };
  for (const WindowCase& c : cases) {
    const ListedWindow window{c.handle, c.lowerExe, CleanTitle(TitleBuffer(c.title))};
    EXPECT_EQ(InventoryLine(window), std::string(c.line) + "\t") << c.title;
    EXPECT_EQ(ProgramLabel(window), c.label) << c.title;
  }
}

TEST(CleanTitle, CutsLongTitlesToFortyCharactersAndDots) {
  const std::string forty(40, 'a');
  EXPECT_EQ(CleanTitle(TitleBuffer(forty)), forty);
  EXPECT_EQ(CleanTitle(TitleBuffer(forty + "b")), forty + "...");
  EXPECT_EQ(CleanTitle(TitleBuffer(std::string(60, 'c'))), std::string(40, 'c') + "...");
  EXPECT_EQ(CleanTitle(TitleBuffer(std::string(300, 'd'))).size(), 43u);
  // The hyphen cut comes first: a long title cut short by its hyphen stays whole, blank included,
  // and counts that blank towards the 40.
  EXPECT_EQ(CleanTitle(TitleBuffer(std::string(39, 'a') + " - " + std::string(30, 'e'))),
            std::string(39, 'a') + " ");
  EXPECT_EQ(CleanTitle(TitleBuffer(forty + " - " + std::string(30, 'e'))), forty + "...");
  // The 40-character cut may end on a blank: it is kept before the dots.
  EXPECT_EQ(CleanTitle(TitleBuffer(std::string(39, 'f') + "  ghi")), std::string(39, 'f') + " ...");
}

// Code page 932: lead bytes 0x81 to 0x9F and 0xE0 to 0xFC; 0xA1 to 0xDF are one-byte characters.
bool IsCp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

std::string Times(int count, const std::string& text) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

TEST(CleanTitle, CutsDoubleByteTitlesBetweenCharacters) {
  const std::string bun = "\x95\xB6";  // its trail byte is no lead byte
  const std::string a = "\x88\x9F";    // its trail byte is also a lead byte
  const struct {
    const char* what;
    std::string title;
    std::string cleaned;
  } cases[] = {
      {"a lead byte would end the cut", "a" + Times(25, bun), "a" + Times(19, bun) + "..."},
      {"a whole character ends the cut", Times(20, bun) + "x", Times(20, bun) + "..."},
      {"the last byte kept looks like a lead byte but trails", Times(20, a) + "b", Times(20, a) + "..."},
      {"one-byte katakana", std::string(41, '\xB1'), std::string(40, '\xB1') + "..."},
      {"forty bytes stay whole", "d" + Times(19, bun) + "e", "d" + Times(19, bun) + "e"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanTitle(TitleBuffer(c.title), IsCp932LeadByte), c.cleaned) << c.what;
  // A single-byte code page keeps its 40 bytes, whatever they are.
  EXPECT_EQ(CleanTitle(TitleBuffer("a" + Times(25, bun))), ("a" + Times(25, bun)).substr(0, 40) + "...");
}

TEST(CleanTitle, TrimsBlanksAndNulsOnlyAtTheEnds) {
  EXPECT_EQ(CleanTitle(TitleBuffer("   Untitled   ")), "Untitled");
  EXPECT_EQ(CleanTitle(TitleBuffer("a  b")), "a  b");
  EXPECT_EQ(CleanTitle(TitleBuffer("")), "");
  EXPECT_EQ(CleanTitle(std::string(kTitleBufferChars, ' ')), "");
  EXPECT_EQ(CleanTitle(std::string("x\0\0", 3)), "x");
  EXPECT_EQ(CleanTitle(TitleBuffer("  -x")), "");
}

TEST(CleanTitle, TurnsControlCharactersIntoBlanks) {
  // A TAB would split the inventory line, a CR or LF the saved file.
  EXPECT_EQ(CleanTitle(TitleBuffer("a\tb\rc\nd")), "a b c d");
  EXPECT_EQ(CleanTitle(TitleBuffer("\tTitle\r\n")), "Title");
  EXPECT_EQ(CleanTitle(std::string("a\0b", 3)), "a b");
  EXPECT_EQ(CleanTitle(TitleBuffer("caf\xe9")), "caf\xe9");
}

TEST(IsProgramName, AcceptsAnyNameContainingDotExe) {
  EXPECT_TRUE(IsProgramName("notepad.exe"));
  EXPECT_TRUE(IsProgramName("setup.exe.tmp"));
  EXPECT_TRUE(IsProgramName(".exe"));
  EXPECT_FALSE(IsProgramName("tool.com"));
  EXPECT_FALSE(IsProgramName(""));
  EXPECT_FALSE(IsProgramName("notepad.ex"));
  EXPECT_FALSE(IsProgramName("notepad.EXE"));
}

TEST(InventoryLine, ReplacesCommasAndControlCharactersInTheExecutableName) {
  const ListedWindow window{7, "a,b\tc.exe", "Title"};
  EXPECT_EQ(InventoryLine(window), "7,[a_b_c.exe]  Title\t");
  EXPECT_EQ(ProgramLabel(window), "[a_b_c.exe]  Title");
}

TEST(ProgramLabel, TakesTheTextBetweenTheFirstTwoCommas) {
  EXPECT_EQ(ProgramLabelIn("1,   [a.exe]  T  , more"), "[a.exe]  T");
  EXPECT_EQ(ProgramLabelIn("1,[a.exe]  T"), "[a.exe]  T");
  EXPECT_EQ(ProgramLabelIn("1,[a.exe]  T, u, v"), "[a.exe]  T");
  EXPECT_EQ(ProgramLabelIn("no comma"), "");
  EXPECT_EQ(ProgramLabelIn("1,"), "");
}

}  // namespace
