/*
 * Builds storage paths by joining text alone, without asking the file system whether anything
 * exists. The restore-list path is composed from folder and base name, and DerivedPath turns it
 * into the path of a neighbouring file. TemporaryFileName and IsTemporaryFileNameOf must change
 * together, since a save deletes only those leftovers whose names the second recognises.
 */
#include "storage/paths.h"

#include "text/strings.h"

std::string ExecutableBaseName(std::string_view fullPath) {
  const std::string_view name = fullPath.substr(FileNameStart(fullPath));
  size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string StorageFolderPath(std::string_view localAppData, std::string_view baseName) {
  std::string folder(TrimBlanks(localAppData));
  folder += '\\';
  folder += baseName;
  return folder;
}

std::string RestoreListPathFor(std::string_view folder, std::string_view baseName) {
  std::string path(folder);
  path += '\\';
  path += baseName;
  path += ".cfg";
  return path;
}

std::string DerivedPath(std::string_view restoreListPath, std::string_view ending) {
  constexpr std::string_view kExtension = ".cfg";
  std::string_view stem = restoreListPath;
  // The comparison minds case; a path without this exact ending keeps its whole text and the new
  // ending is appended.
  if (stem.size() >= kExtension.size() && stem.substr(stem.size() - kExtension.size()) == kExtension) {
    stem.remove_suffix(kExtension.size());
  }
  std::string path(stem);
  path += ending;
  return path;
}

namespace {

constexpr std::string_view kTemporaryExtension = ".tmp";
constexpr size_t kTemporaryUniqueDigits = 8;  // one 32-bit number in hex
constexpr unsigned kHexDigitBits = 4;
constexpr uint32_t kHexDigitMask = (1u << kHexDigitBits) - 1;
constexpr char kHexDigits[] = "0123456789abcdef";

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

bool IsHexDigit(char c) {
  const char lower = AsciiLower(c);
  return (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'f');
}

}  // namespace

std::string TemporaryFileName(std::string_view targetName, uint32_t unique) {
  std::string name(targetName);
  name += '.';
  // The body sees digit 7 down to 0, highest first with leading zeros kept: 42 gives 0000002a.
  for (size_t digit = kTemporaryUniqueDigits; digit-- > 0;) {
    name += kHexDigits[(unique >> (digit * kHexDigitBits)) & kHexDigitMask];
  }
  name += kTemporaryExtension;
  return name;
}

bool IsTemporaryFileNameOf(std::string_view fileName, std::string_view targetName) {
  // The length check keeps the substr calls below in range. An empty target is refused because it
  // would match a file named just .tmp.
  if (targetName.empty() || fileName.size() < targetName.size() + kTemporaryExtension.size()) return false;
  if (!SameNameIgnoringCase(fileName.substr(0, targetName.size()), targetName)) return false;
  std::string_view rest = fileName.substr(targetName.size());
  if (!SameNameIgnoringCase(rest.substr(rest.size() - kTemporaryExtension.size()), kTemporaryExtension))
    return false;
  rest.remove_suffix(kTemporaryExtension.size());
  if (rest.empty()) return true;  // the fixed name of earlier versions
  // For target a.cfg, a.cfg.0000002a.tmp leaves .0000002a here and passes; a.cfg.old.tmp leaves
  // .old and is refused, so it is not deleted.
  if (rest.size() != 1 + kTemporaryUniqueDigits || rest[0] != '.') return false;
  for (const char c : rest.substr(1)) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}
