/*
 * Matches saved window entries against the windows now open, and builds and parses the texts
 * involved. An entry is a label followed by size and position; the label comes from the same
 * normalised line that matching later searches, so both sides must keep using the one routine that
 * makes it. Matching yields one window index or kNone per entry, and the report text reads that
 * result in parallel with the entries. Title cutting depends on a shared lead-byte table, so set
 * it before making labels or matching.
 */
#include "desktops/rules.h"

#include <algorithm>
#include <cstdlib>

namespace rules {

// Both ends are included, and low must not exceed high. Between(1, 6) has span 6 and limit
// 4294967292, so the top four draws are repeated.
int Random::Between(int low, int high) {
  // Widened to 64 bits because the full int range has a span of 2^32.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
  const uint64_t range = uint64_t{1} << 32;
  // Values past the last whole multiple of the span would favour the small results.
  const uint64_t limit = range - range % span;
  uint64_t draw = 0;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(low + static_cast<int64_t>(draw % span));
}

std::string RectText(const Rect& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + " @ " + std::to_string(r.left) + "," +
         std::to_string(r.top);
}

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TrimRight(const std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Indexed by byte value, so a replacement table needs 256 entries. Until one is set, every byte
// counts as a single character.
std::vector<bool>& LeadBytes() {
  static std::vector<bool> lead(256, false);
  return lead;
}

// The longest start of the title within the cut that does not split a double-byte character.
size_t CutWithin(const std::string& title, size_t cut) {
  size_t end = 0;
  while (end < title.size()) {
    // With cut 5 and a lead byte at index 4, the pair would end at 6, so the result is 4.
    const size_t step = LeadBytes()[static_cast<unsigned char>(title[end])] ? 2 : 1;
    if (end + step > cut) break;
    end += step;
  }
  return end;
}

// The window's line as the restore list's rules describe it, from "[" on (the handle before it
// cannot hold a label, which starts with "[").
std::string LineOf(const SeenWindow& w) {
  std::string title = w.title;
  for (char& c : title)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  title = TrimBlanks(title);
  // Keeps the text before the first hyphen: "Report - Editor" leaves "Report " with its trailing
  // blank, which LabelOf trims. Without a hyphen the whole title stays.
  title = title.substr(0, title.find('-'));
  if (title.size() > kTitleCut) title = title.substr(0, CutWithin(title, kTitleCut)) + "...";
  return "[" + Lower(w.exe) + "]  " + title;
}

// Without a "]" the npos + 1 wraps to 0 and the result is empty.
std::string ProgramOf(const std::string& label) { return label.substr(0, label.find(']') + 1); }

}  // namespace

void SetLeadBytes(const std::vector<bool>& leadBytes) { LeadBytes() = leadBytes; }

// Stopping at the first comma leaves a prefix of the window's line, so the containment round can
// still find it.
std::string LabelOf(const std::string& exe, const std::string& title) {
  const std::string line = LineOf(SeenWindow{0, exe, title, false});
  return TrimRight(line.substr(0, line.find(',')));
}

std::string EntryText(const std::string& label, const Rect& rect) { return label + "  " + RectText(rect); }

// Reads from the right, because the title may itself hold "@" or double blanks. "[a.exe]  Doc
// 800x600 @ 10,20" gives label "[a.exe]  Doc", size 800 by 600, left 10, top 20. Text that doesn't
// parse leaves the label empty.
Entry ParseEntryText(const std::string& text) {
  Entry entry;
  const size_t at = text.rfind('@');
  if (at == std::string::npos) return entry;
  const std::string place = text.substr(at + 1);
  entry.rect.left = std::atoi(place.c_str());
  entry.rect.top = std::atoi(place.substr(place.find(',') + 1).c_str());
  const std::string rest = TrimRight(text.substr(0, at));
  const size_t blanks = rest.rfind("  ");
  if (blanks == std::string::npos) return entry;
  const std::string size = rest.substr(blanks + 2);
  entry.rect.width = std::atoi(size.c_str());
  entry.rect.height = std::atoi(size.substr(size.find('x') + 1).c_str());
  entry.label = TrimRight(rest.substr(0, blanks));
  return entry;
}

std::vector<int> WindowsTaken(const std::vector<std::string>& entries, const std::vector<SeenWindow>& windows) {
  std::vector<std::string> labels;
  for (const std::string& e : entries) labels.push_back(ParseEntryText(e).label);
  std::vector<std::string> lines;
  for (const SeenWindow& w : windows) lines.push_back(LineOf(w));
  std::vector<int> taken(entries.size(), kNone);
  std::vector<bool> free(windows.size(), true);
  // Entries pick in list order, each taking the first free window that fits; a window is never
  // given twice.
  auto round = [&](auto fits) {
    for (size_t e = 0; e < labels.size(); ++e) {
      // An entry that names no program, or has no size, moves nothing.
      const Entry parsed = ParseEntryText(entries[e]);
      if (taken[e] != kNone || labels[e].find(']') == std::string::npos || parsed.rect.width <= 0 ||
          parsed.rect.height <= 0)
        continue;
      for (size_t w = 0; w < windows.size(); ++w) {
        if (!free[w] || !fits(labels[e], w)) continue;
        taken[e] = static_cast<int>(w);
        free[w] = false;
        break;
      }
    }
  };
  // Strictest test first, across all entries. Otherwise "[a.exe]  Doc" could take the window
  // "Document" by containment before the entry that names it exactly.
  round([&](const std::string& label, size_t w) { return LabelOf(windows[w].exe, windows[w].title) == label; });
  round([&](const std::string& label, size_t w) { return lines[w].find(label) != std::string::npos; });
  // Last resort: any window of the same program, whatever its title.
  round([&](const std::string& label, size_t w) {
    if (lines[w].find(ProgramOf(label)) == std::string::npos) return false;
    if (!windows[w].secondary) return true;
    // A palette only when the program has no free main window.
    for (size_t o = 0; o < windows.size(); ++o)
      if (free[o] && !windows[o].secondary && lines[o].find(ProgramOf(label)) != std::string::npos) return false;
    return true;
  });
  return taken;
}

// Needs taken to be at least as long as entries, as WindowsTaken returns it.
std::string BalloonText(const std::vector<std::string>& entries, const std::vector<int>& taken) {
  int restored = 0, failed = 0;
  std::string failedList;
  for (size_t e = 0; e < entries.size(); ++e) {
    if (taken[e] != kNone) {
      ++restored;
      continue;
    }
    ++failed;
    std::string name = ProgramOf(entries[e]);
    while (!name.empty() && (name.front() == '[' || name.front() == ']')) name.erase(0, 1);
    while (!name.empty() && (name.back() == '[' || name.back() == ']')) name.pop_back();
    failedList += (failedList.empty() ? "- " : "\r- ") + name;
  }
  std::string text;
  if (restored > 0)
    text += std::to_string(restored) + (restored == 1 ? " window restored" : " windows restored") +
            (failed > 0 ? "\r" : "");
  if (failed > 0)
    text += std::to_string(failed) +
            (failed == 1 ? " window could not be restored:\r" : " windows could not be restored:\r") + failedList;
  // The balloon holds 254 characters; a longer report ends with the last whole line that fits.
  constexpr size_t kBalloonChars = 254;
  // A cut at index 254 still leaves 254 characters, so the search may start there.
  if (text.size() > kBalloonChars) text = text.substr(0, text.rfind('\r', kBalloonChars));
  return text;
}

// Labels compare without regard to ASCII case. A match is overwritten in its place, so the list
// order holds; otherwise the entry goes to the end.
void AddTo(std::vector<std::string>& list, const std::string& label, const Rect& normal) {
  for (std::string& entry : list) {
    if (Lower(ParseEntryText(entry).label) == Lower(label)) {
      entry = EntryText(label, normal);
      return;
    }
  }
  list.push_back(EntryText(label, normal));
}

// Sorts a copy by byte value, so capitals come before small letters.
std::vector<std::string> Sorted(std::vector<std::string> list) {
  std::sort(list.begin(), list.end());
  return list;
}

const PlatformLimits& Limits() {
  static const PlatformLimits limits;
  return limits;
}

}  // namespace rules
