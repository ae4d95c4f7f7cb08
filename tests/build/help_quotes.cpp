// Checks the read-mes of the release zips against the program's own texts.
//   help_quotes en README.txt fr LISEZMOI.txt
// In a read-me, double quotes hold the program's texts and nothing else: each quoted text must be,
// letter for letter, one line of what the program shows in that file's language (a text of the
// catalogue, a menu item without its '&', or a line of a restore report), composed with the number
// the quote holds (1 when it holds none). Blanks, line ends and indentation inside the quotes
// count as one blank. Windows' own words and examples of window titles take other marks.
// Prints each quote that breaks this, and exits 1 then, or when a file cannot be read or leaves a
// double quote unpaired within its paragraph.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "restore/report.h"
#include "text/catalogue.h"

namespace {

// Counts a quote may hold; a longer run of digits is no count the program shows.
constexpr size_t kCountDigits = 6;

// The lines a text shows: split at the catalogue's line separator, a menu's '&' dropped.
void AddShownLines(const std::string& text, std::set<std::string>& lines) {
  std::string line;
  for (char c : text) {
    if (c == '\r') {
      lines.insert(line);
      line.clear();
    } else if (c != '&') {
      line += c;
    }
  }
  lines.insert(line);
}

std::set<std::string> ShownLines(Language language, int32_t count) {
  std::set<std::string> lines;
  for (const TextKey key : CatalogueKeys()) AddShownLines(LookupText(key, language, count), lines);
  RestoreReport report;
  report.restored = count;
  report.failed = count;
  AddShownLines(ReportBalloonText(report, [&](TextKey key) { return LookupText(key, language, count); }),
                lines);
  lines.erase("");
  return lines;
}

// The first number in the text, or 1.
int32_t CountIn(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  size_t end = at;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (at == end || end - at > kCountDigits) return 1;
  return static_cast<int32_t>(std::stol(text.substr(at, end - at)));
}

std::string OneBlankBetweenWords(const std::string& text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// Whether a blank line lies between the two places: no quote spans paragraphs, so the first
// unpaired quote is the one named, not every quote after it.
bool EndsParagraph(const std::string& text, size_t from, size_t to) {
  bool lineBlank = false;
  for (size_t i = from; i < to; ++i) {
    if (text[i] == '\n') {
      if (lineBlank) return true;
      lineBlank = true;
    } else if (text[i] != ' ' && text[i] != '\t' && text[i] != '\r') {
      lineBlank = false;
    }
  }
  return false;
}

// Returns the number of faults found in the file.
int CheckFile(const std::string& path, Language language, int& quotes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::printf("%s: cannot be read\n", path.c_str());
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  int faults = 0;
  int line = 1;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n') ++line;
    if (text[at] != '"') continue;
    const size_t close = text.find('"', at + 1);
    if (close == std::string::npos || EndsParagraph(text, at + 1, close)) {
      std::printf("%s:%d: a double quote without its pair in its paragraph\n", path.c_str(), line);
      return faults + 1;
    }
    const std::string quoted = OneBlankBetweenWords(text.substr(at + 1, close - at - 1));
    ++quotes;
    if (ShownLines(language, CountIn(quoted)).count(quoted) == 0) {
      std::printf("%s:%d: \"%s\" is no %s text of the program (its texts are in text/catalogue.cpp; other "
                  "words take other quotation marks)\n",
                  path.c_str(), line, quoted.c_str(), language == Language::French ? "French" : "English");
      ++faults;
    }
    for (size_t i = at + 1; i < close; ++i) line += text[i] == '\n';
    at = close;
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::printf("usage: help_quotes en|fr FILE [en|fr FILE]...\n");
    return 2;
  }
  int faults = 0;
  int quotes = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string language = argv[i];
    if (language != "en" && language != "fr") {
      std::printf("help_quotes: the language is en or fr, not %s\n", language.c_str());
      return 2;
    }
    faults += CheckFile(argv[i + 1], language == "fr" ? Language::French : Language::English, quotes);
  }
  if (faults > 0) return 1;
  std::printf("help_quotes: %d quoted texts, each a text of the program\n", quotes);
  return 0;
}
