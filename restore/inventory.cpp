#include "restore/inventory.h"

#include "text/strings.h"

namespace {

bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 32;
}

// A comma would cut the program label inside the name; a control character would split the line.
char InTag(char c) { return c == ',' || IsControl(c) ? '_' : c; }

}  // namespace

std::string CleanTitle(std::string_view rawBuffer, LeadByteTest isLeadByte) {
  // NUL counts as a control character too: the terminator and anything after it are trimmed as
  // filler, and a stray NUL inside would cut the text short in every C string it reaches.
  std::string title(rawBuffer);
  for (char& c : title) {
    if (IsControl(c)) c = ' ';
  }
  std::string_view cleaned = TrimBlanks(title);
  size_t hyphen = cleaned.find('-');
  if (hyphen != std::string_view::npos) cleaned = cleaned.substr(0, hyphen);
  if (cleaned.size() > kTitleCut) {
    return std::string(cleaned.substr(0, CharactersWithin(cleaned, kTitleCut, isLeadByte))) + "...";
  }
  return std::string(cleaned);
}

bool IsProgramName(std::string_view lowerExeName) {
  return lowerExeName.find(".exe") != std::string_view::npos;
}

std::string ProgramTag(std::string_view lowerExeName) {
  std::string tag = "[";
  for (char c : lowerExeName) tag += InTag(c);
  tag += ']';
  return tag;
}

void AppendInventoryLine(std::string& text, const ListedWindow& window) {
  text += DecimalText(static_cast<uint32_t>(window.window));
  text += ",[";
  for (char c : window.program) text += InTag(c);
  text += "]  ";
  for (char c : window.title) text += IsControl(c) ? ' ' : c;
  text += '\t';
}

std::string InventoryLine(const ListedWindow& window) {
  std::string line;
  AppendInventoryLine(line, window);
  return line;
}

std::string ProgramLabel(const ListedWindow& window) {
  const std::string line = InventoryLine(window);
  return std::string(ProgramLabelIn(std::string_view(line).substr(0, line.size() - 1)));
}

std::string_view ProgramLabelIn(std::string_view line) {
  size_t comma = line.find(',');
  if (comma == std::string_view::npos) return std::string_view();
  std::string_view rest = TrimLeftBlanks(line.substr(comma + 1));
  rest = rest.substr(0, rest.find(','));
  return TrimRightBlanks(rest);
}

std::vector<OfferedWindow> OfferedWindows(const Inventory& inventory) {
  std::vector<OfferedWindow> offered;
  for (const ListedWindow& window : inventory) {
    // Nor those of another copy: the name is matched anywhere in the line, as the guard does.
    if (InventoryLine(window).find(kOwnProgramFileName) != std::string::npos) continue;
    offered.push_back(OfferedWindow{ProgramLabel(window), window.window});
  }
  return offered;
}
