// TEMPORARY stand-ins for helpers that arrive with other branches; deleted on merge.
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "storage/lines.h"
#include "storage/paths.h"
#include "text/catalogue.h"

// The dot is looked for only after the last backslash, so one in a folder name cuts nothing:
// C:\a.b\zembrit.exe gives zembrit.
std::string ExecutableBaseName(std::string_view fullPath) {
  const size_t slash = fullPath.find_last_of('\\');
  std::string_view name = slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string StorageFolderPath(std::string_view localAppData, std::string_view baseName) {
  while (!localAppData.empty() && localAppData.front() == ' ') localAppData.remove_prefix(1);
  while (!localAppData.empty() && localAppData.back() == ' ') localAppData.remove_suffix(1);
  return std::string(localAppData) + "\\" + std::string(baseName);
}

std::string RestoreListPathFor(std::string_view folder, std::string_view baseName) {
  return std::string(folder) + "\\" + std::string(baseName) + ".cfg";
}

std::string DerivedPath(std::string_view restoreListPath, std::string_view ending) {
  std::string path(restoreListPath);
  // The comparison is case-sensitive, and a path without this ending is kept whole before the new
  // ending is added.
  if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".cfg") == 0) path.resize(path.size() - 4);
  return path + std::string(ending);
}

std::string NumberLine(int32_t value) {
  // Widened before negating, since the lowest int32_t has no positive counterpart in 32 bits. 5
  // gives " 5 \r\n" and -5 gives "-5 \r\n".
  const int64_t v = value;
  return std::string(v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " \r\n";
}

LineReader::LineReader(std::string_view data) : data_(data) {
  // A Ctrl-Z byte ends the text, as in DOS files: neither it nor what follows is read.
  const size_t eof = data_.find('\x1a');
  if (eof != std::string_view::npos) data_ = data_.substr(0, eof);
}

// A blank line and the end of the data both give an empty string; ask AtEnd() beforehand to tell
// them apart.
std::string LineReader::Next() {
  if (pos_ >= data_.size()) return "";
  size_t end = data_.find('\r', pos_);
  if (end == std::string_view::npos) end = data_.size();
  std::string line(data_.substr(pos_, end - pos_));
  // Lands one past the size when the last line has no \r, hence the >= tests on pos_.
  pos_ = end + 1;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  return line;
}

int32_t LineReader::NextNumber() {
  const std::string line = Next();
  // strtod skips leading spaces and gives 0 for a line without a number.
  return static_cast<int32_t>(std::nearbyint(std::strtod(line.c_str(), nullptr)));
}

bool LineReader::AtEnd() const { return pos_ >= data_.size(); }

std::string LookupText(std::string_view rawKey, Language language, int32_t) {
  std::string key(rawKey);
  // Folded to upper case so that keys match however they are written.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (key == "MENU_EXIT") return language == Language::French ? "&Quitter zembrit" : "&Exit zembrit";
  return "";
}
