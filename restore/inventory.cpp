#include "restore/inventory.h"

#include "text/strings.h"

namespace {

bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 32;
}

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
  for (char c : lowerExeName) tag += (c == ',' || IsControl(c)) ? '_' : c;
  tag += ']';
  return tag;
}

std::string InventoryLine(uint32_t handle, std::string_view lowerExeName, std::string_view cleanedTitle) {
  std::string line = DecimalText(handle);
  line += ',';
  line += ProgramTag(lowerExeName);
  line += "  ";
  for (char c : cleanedTitle) line += IsControl(c) ? ' ' : c;
  line += '\t';
  return line;
}

std::string ProgramLabel(std::string_view line) { return std::string(ProgramLabelIn(line)); }

std::string_view ProgramLabelIn(std::string_view line) {
  size_t comma = line.find(',');
  if (comma == std::string_view::npos) return std::string_view();
  std::string_view rest = TrimLeftBlanks(line.substr(comma + 1));
  rest = rest.substr(0, rest.find(','));
  return TrimRightBlanks(rest);
}

uint32_t LineHandle(std::string_view line) {
  std::string_view digits = line.substr(0, line.find(','));
  if (digits.empty() || digits.size() > 10) return 0;
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value > UINT32_MAX ? 0 : static_cast<uint32_t>(value);
}

std::vector<OfferedWindow> OfferedWindows(std::string_view inventory) {
  std::vector<OfferedWindow> offered;
  while (!inventory.empty()) {
    const size_t tab = inventory.find('\t');
    const std::string_view line = inventory.substr(0, tab);
    inventory.remove_prefix(tab == std::string_view::npos ? inventory.size() : tab + 1);
    // Nor those of another copy: the name is matched anywhere in the line, as the guard does.
    if (line.empty() || line.find(kProgramFileName) != std::string_view::npos) continue;
    offered.push_back(OfferedWindow{ProgramLabel(line), LineHandle(line)});
  }
  return offered;
}
