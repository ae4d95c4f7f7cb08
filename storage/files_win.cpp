#include "storage/files_win.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "storage/paths.h"
#include "text/strings.h"
#include "win32/holders_win.h"
#include "win32/wide_win.h"

namespace {

// WriteFile takes a 32-bit count: a larger text goes in pieces.
constexpr size_t kWriteChunkBytes = size_t{1} << 20;

SystemOutcome WriteAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, kWriteChunkBytes));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return SystemOutcome::LastError();
    if (written == 0) return SystemOutcome::Failed(ERROR_WRITE_FAULT);
    done += written;
  }
  return SystemOutcome::Done();
}

// A file held by another program is most often a virus scanner, an indexer or a backup or sync tool
// looking at it for a moment: opening it for reading, and replacing it, are tried again over about
// half a second before the load or the save gives up.
constexpr int kHeldAttempts = 6;
constexpr DWORD kHeldRetryDelayMs = 100;
// Names tried for a save's own temporary file before the save gives up.
constexpr int kTemporaryNameAttempts = 16;

// Tells the temporaries of saves apart; the file system's CREATE_NEW is what makes them unique.
// Seeded as the program starts, not on first use: a function's own static brings the runtime's
// thread-safe guard, and its locking library, into the program.
uint32_t g_temporaryUniqueNext = GetCurrentProcessId() ^ GetTickCount();

uint32_t TemporaryUniqueNext() {
  return g_temporaryUniqueNext++;
}

// A read-only target is the user's wish to keep it, and a folder is no file to replace. Checked
// here because Wine's replace overwrites a read-only file; refused as the system refuses it.
SystemOutcome TargetAcceptsReplacing(const std::wstring& target) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool refuses = attributes != INVALID_FILE_ATTRIBUTES &&
                       (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0;
  return refuses ? SystemOutcome::Failed(ERROR_ACCESS_DENIED) : SystemOutcome::Done();
}

// A save cut short between writing its temporary and the replace leaves the temporary behind;
// with a name of their own per save they would pile up. Only plain files of our own naming go;
// one still open in a save under way cannot be deleted and stays.
void TemporariesLeftOverRemove(const std::wstring& folder, const std::wstring& targetName) {
  const std::string narrowTarget = NarrowPath(targetName.c_str(), -1);
  WIN32_FIND_DATAW found;
  FindHolder search(FindFirstFileW((folder + targetName + L"*").c_str(), &found));
  if (!search.valid()) return;
  const DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  do {
    if (found.dwFileAttributes & notPlain) continue;
    if (!IsTemporaryFileNameOf(NarrowPath(found.cFileName, -1), narrowTarget)) continue;
    DeleteFileW((folder + found.cFileName).c_str());
  } while (FindNextFileW(search.get(), &found));
}

// A new file beside the target under a name nothing else has: CREATE_NEW never opens or overwrites
// what is already there, whoever left it.
SystemOutcome TemporaryCreate(const std::wstring& folder, const std::wstring& targetName, FileHolder* file,
                              std::wstring* path) {
  const std::string narrowTarget = NarrowPath(targetName.c_str(), -1);
  for (int attempt = 1;; ++attempt) {
    *path = folder + WidenPath(TemporaryFileName(narrowTarget, TemporaryUniqueNext()));
    const HANDLE opened = CreateFileW(path->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened != INVALID_HANDLE_VALUE) {
      file->reset(opened);
      return SystemOutcome::Done();
    }
    const SystemOutcome refused = SystemOutcome::LastError();
    // Nothing of that name there: the folder itself refuses.
    if (attempt == kTemporaryNameAttempts || GetFileAttributesW(path->c_str()) == INVALID_FILE_ATTRIBUTES) {
      path->clear();
      return refused;
    }
  }
}

// The whole content into an open file; the first step that fails gives the reason.
SystemOutcome WriteAndClose(FileHolder* file, const std::string& bytes, Durability durability) {
  SystemOutcome written = WriteAll(file->get(), bytes);
  if (written.done() && durability == Durability::Flushed && !FlushFileBuffers(file->get())) {
    written = SystemOutcome::LastError();
  }
  if (!file->reset() && written.done()) written = SystemOutcome::LastError();
  return written;
}

// The temporary file with the whole content, closed; removed again when it could not be written.
SystemOutcome WriteTemporary(const std::wstring& folder, const std::wstring& targetName, const std::string& bytes,
                             Durability durability, std::wstring* path) {
  FileHolder file;
  const SystemOutcome created = TemporaryCreate(folder, targetName, &file, path);
  if (!created.done()) return created;
  const SystemOutcome written = WriteAndClose(&file, bytes, durability);
  if (!written.done()) DeleteFileW(path->c_str());
  return written;
}

bool HeldForAMoment(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

// The step again while it fails on a file another program holds, within the wait above.
template <typename Step>
SystemOutcome TriedWhileHeld(Step step) {
  for (int attempt = 1;; ++attempt) {
    const SystemOutcome outcome = step();
    if (outcome.done() || attempt == kHeldAttempts || !HeldForAMoment(outcome.error())) return outcome;
    Sleep(kHeldRetryDelayMs);
  }
}

SystemOutcome TargetReplace(const std::wstring& temporary, const std::wstring& target, Durability durability) {
  const DWORD flags = MOVEFILE_REPLACE_EXISTING |
                      (durability == Durability::Flushed ? MOVEFILE_WRITE_THROUGH : 0);
  return TriedWhileHeld([&] {
    return MoveFileExW(temporary.c_str(), target.c_str(), flags) ? SystemOutcome::Done() : SystemOutcome::LastError();
  });
}

}  // namespace

bool FileExists(const std::string& path) {
  return GetFileAttributesW(WidenPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FolderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WidenPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

SystemOutcome FileRead(const std::string& path, std::string* bytes) {
  bytes->clear();
  const std::wstring widePath = WidenPath(path);
  FileHolder file;
  const SystemOutcome opened = TriedWhileHeld([&] {
    const HANDLE handle = CreateFileW(widePath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return SystemOutcome::LastError();
    file.reset(handle);
    return SystemOutcome::Done();
  });
  if (!opened.done()) return opened;
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer, sizeof(buffer), &got, nullptr)) return SystemOutcome::LastError();
    if (got == 0) return SystemOutcome::Done();
    bytes->append(buffer, got);
  }
}

SystemOutcome FileWriteReplacing(const std::string& path, const std::string& bytes, Durability durability) {
  const std::wstring target = WidenPath(path);
  const SystemOutcome accepted = TargetAcceptsReplacing(target);
  if (!accepted.done()) return accepted;
  const size_t nameStart = FileNameStart(path);
  const std::wstring folder = WidenPath(path.substr(0, nameStart));
  const std::wstring targetName = WidenPath(path.substr(nameStart));
  TemporariesLeftOverRemove(folder, targetName);
  std::wstring temporary;
  const SystemOutcome written = WriteTemporary(folder, targetName, bytes, durability, &temporary);
  if (!written.done()) return written;
  const SystemOutcome replaced = TargetReplace(temporary, target, durability);
  if (!replaced.done()) DeleteFileW(temporary.c_str());
  return replaced;
}
