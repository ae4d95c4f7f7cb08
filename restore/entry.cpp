/*
 * Writes restore entries as text, takes them apart again and reads program tags off their labels.
 * ComposeEntry and ParseEntry must agree on the two blanks, "x", "@" and ",". ProgramTagsOf takes
 * parsed entries, drops those EntryIsPlaceable refuses, and collects tags for the prefix test in
 * ProgramWanted.
 */
#include "restore/entry.h"

#include "text/strings.h"

std::string ComposeEntry(std::string_view label, const Geometry& geometry) {
  std::string entry(label);
  entry += "  ";
  entry += DecimalText(geometry.width);
  entry += 'x';
  entry += DecimalText(geometry.height);
  entry += " @ ";
  entry += DecimalText(geometry.left);
  entry += ',';
  entry += DecimalText(geometry.top);
  return entry;
}

namespace {

// The n-th piece (from 0) between occurrences of the delimiter; empty when there is none.
std::string_view Field(std::string_view text, char delimiter, int n) {
  for (int i = 0; i < n; ++i) {
    size_t at = text.find(delimiter);
    if (at == std::string_view::npos) return std::string_view();
    text.remove_prefix(at + 1);
  }
  // Without a further delimiter the piece runs to the end: "800x600" split at "x" gives "800" for
  // 0 and "600" for 1.
  return text.substr(0, text.find(delimiter));
}

int32_t FieldNumber(std::string_view text, char delimiter, int n) {
  return TextToNumber(TrimBlanks(Field(text, delimiter, n)));
}

}  // namespace

ParsedEntry ParseEntry(std::string_view entry) {
  ParsedEntry parsed;
  std::string_view rest = entry;
  size_t at = entry.rfind('@');
  if (at != std::string_view::npos) {
    std::string_view location = TrimBlanks(entry.substr(at + 1));
    parsed.geometry.left = FieldNumber(location, ',', 0);
    parsed.geometry.top = FieldNumber(location, ',', 1);
    rest = entry.substr(0, at);
  }
  // Blanks before the "@" go first, or two of them would pass for the gap before the size.
  rest = TrimRightBlanks(rest);

  size_t gap = rest.rfind("  ");
  // Width and height stay 0 here, so EntryIsPlaceable refuses the entry.
  if (gap == std::string_view::npos) {
    parsed.label = std::string(rest);
    return parsed;
  }
  // The last gap counts: "[a.exe]  Doc  800x600" gives the label "[a.exe]  Doc" and the size
  // "800x600".
  std::string_view size = TrimBlanks(rest.substr(gap + 1));
  parsed.geometry.width = FieldNumber(size, 'x', 0);
  parsed.geometry.height = FieldNumber(size, 'x', 1);
  parsed.label = std::string(TrimRightBlanks(rest.substr(0, gap)));
  return parsed;
}

bool EntryIsPlaceable(const ParsedEntry& parsed) {
  return parsed.label.find(']') != std::string::npos && parsed.geometry.width > 0 &&
         parsed.geometry.height > 0;
}

std::string EntryExeName(std::string_view entry) {
  // Without a "]" the entry names no program: an empty name, not the whole hand-edited line.
  size_t bracket = entry.find(']');
  if (bracket == std::string_view::npos) return std::string();
  std::string_view name = entry.substr(0, bracket + 1);
  size_t first = name.find_first_not_of("[]");
  // Nothing but brackets, as in "[]", leaves no name.
  if (first == std::string_view::npos) return std::string();
  size_t last = name.find_last_not_of("[]");
  return std::string(name.substr(first, last - first + 1));
}

std::string_view LabelProgramTag(std::string_view label) { return label.substr(0, label.find(']') + 1); }

std::vector<ParsedEntry> ParseEntries(const std::vector<std::string>& entries) {
  std::vector<ParsedEntry> parsed;
  parsed.reserve(entries.size());
  for (const std::string& entry : entries) parsed.push_back(ParseEntry(entry));
  return parsed;
}

std::optional<std::vector<std::string>> ProgramTagsOf(const std::vector<ParsedEntry>& entries) {
  std::vector<std::string> tags;
  for (const ParsedEntry& parsed : entries) {
    // An entry that cannot be placed is matched against nothing.
    if (!EntryIsPlaceable(parsed)) continue;
    const std::string& label = parsed.label;
    // A placeable label holds a "]", so it has a first character to test.
    if (label[0] != '[' || label.find('\t') != std::string::npos) return std::nullopt;
    const std::string_view tag = LabelProgramTag(label);
    // Several entries of one program add its tag once.
    if (!ProgramWanted(tag, tags)) tags.emplace_back(tag);
  }
  return tags;
}

// An empty list wants no program, unlike the missing value from ProgramTagsOf, which stands for
// all.
bool ProgramWanted(std::string_view programTag, const std::vector<std::string>& tags) {
  for (const std::string& tag : tags) {
    if (programTag.substr(0, tag.size()) == tag) return true;
  }
  return false;
}
