#include "storage/paths.h"

#include "text/strings.h"

std::string ExecutableBaseName(std::string_view fullPath) {
  size_t slash = fullPath.rfind('\\');
  std::string_view name = slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1);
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
  if (stem.size() >= kExtension.size() && stem.substr(stem.size() - kExtension.size()) == kExtension) {
    stem.remove_suffix(kExtension.size());
  }
  std::string path(stem);
  path += ending;
  return path;
}
