#include "restore/match.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "restore/inventory.h"

namespace {

// What a line holds beside the program and the title: at most ten digits, ",[", "]  " and the TAB.
constexpr size_t kLineFrame = 10 + 2 + 3 + 1;

}  // namespace

SearchedLines::SearchedLines(const Inventory& inventory) {
  size_t size = 0;
  for (const ListedWindow& window : inventory) size += window.program.size() + window.title.size() + kLineFrame;
  text.reserve(size);
  starts.reserve(inventory.size());
  windows.reserve(inventory.size());
  main.reserve(inventory.size());
  for (const ListedWindow& window : inventory) {
    starts.push_back(text.size());
    AppendInventoryLine(text, window);
    windows.push_back(window.window);
    main.push_back(window.main);
  }
}

PlainLines::PlainLines(const SearchedLines& lines) : lines_(lines), taken_(lines.starts.size(), false) {}

std::string_view PlainLines::Line(size_t line) const {
  const std::string_view rest = std::string_view(lines_.text).substr(lines_.starts[line]);
  return rest.substr(0, rest.find('\t'));
}

size_t PlainLines::FreeLineLabelled(std::string_view label) {
  for (size_t line = 0; line < taken_.size(); ++line) {
    if (!taken_[line] && ProgramLabelIn(Line(line)) == label) return line;
  }
  return kNoLine;
}

size_t PlainLines::FreeLineHolding(std::string_view text, bool mainOnly) {
  const std::string_view all = lines_.text;
  const std::vector<size_t>& starts = lines_.starts;
  for (size_t at = all.find(text); at != std::string_view::npos;) {
    const size_t line = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
    if (!taken_[line] && (!mainOnly || Main(line))) return line;
    if (line + 1 == starts.size()) break;
    at = all.find(text, starts[line + 1]);
  }
  return kNoLine;
}

uintptr_t PlainLines::Take(size_t line) {
  taken_[line] = true;
  return lines_.windows[line];
}

std::vector<uintptr_t> MatchEntries(const std::vector<std::string>& labels, const Inventory& inventory) {
  const SearchedLines searched(inventory);
  PlainLines lines(searched);
  return MatchRounds(labels, lines);
}

// The C library's sort: the program stays smaller than with a sort made for each type.
int InventoryIndex::CompareRests(const void* a, const void* b) {
  return static_cast<const Place*>(a)->rest.compare(static_cast<const Place*>(b)->rest);
}

int InventoryIndex::CompareLabels(const void* a, const void* b) {
  const Labelled& x = *static_cast<const Labelled*>(a);
  const Labelled& y = *static_cast<const Labelled*>(b);
  if (const int byLabel = x.label.compare(y.label)) return byLabel;
  return x.line < y.line ? -1 : x.line > y.line ? 1 : 0;
}

InventoryIndex::InventoryIndex(const Inventory& inventory) : lines_(inventory) {
  anySecondary_ = std::find(lines_.main.begin(), lines_.main.end(), false) != lines_.main.end();
  const std::string_view text = lines_.text;
  places_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '[')));
  for (size_t line = 0; line < lines_.starts.size(); ++line) {
    const size_t start = lines_.starts[line];
    const size_t end = text.find('\t', start);
    labels_.push_back(Labelled{ProgramLabelIn(text.substr(start, end - start)), line});
    firstPlace_.push_back(places_.size());
    for (size_t at = text.find('[', start); at < end; at = text.find('[', at + 1))
      places_.push_back(Place{text.substr(at, end - at), line, places_.size()});
  }
  firstPlace_.push_back(places_.size());
  if (places_.size() > 1) std::qsort(places_.data(), places_.size(), sizeof(Place), CompareRests);
  if (labels_.size() > 1) std::qsort(labels_.data(), labels_.size(), sizeof(Labelled), CompareLabels);
  sortedAt_.resize(places_.size());
  for (size_t i = 0; i < places_.size(); ++i) sortedAt_[places_[i].order] = i;
}

namespace {

// A tree of minimums over the sorted places, each holding its line while that line is free: the
// first free line among any run of them in a few steps, and a taken line's places struck out as fast.
class FirstFreeLines {
 public:
  explicit FirstFreeLines(size_t count) : count_(count), lineAt_(2 * count, kNoLine) {}

  void Set(size_t place, size_t line) { lineAt_[count_ + place] = line; }
  void Build() {
    for (size_t i = count_; i-- > 1;) lineAt_[i] = std::min(lineAt_[2 * i], lineAt_[2 * i + 1]);
  }

  void Strike(size_t place) {
    size_t at = count_ + place;
    lineAt_[at] = kNoLine;
    for (at /= 2; at >= 1; at /= 2) lineAt_[at] = std::min(lineAt_[2 * at], lineAt_[2 * at + 1]);
  }

  // Smallest line among the places first..last-1; kNoLine when there is none.
  size_t FirstAmong(size_t first, size_t last) const {
    size_t line = kNoLine;
    for (first += count_, last += count_; first < last; first /= 2, last /= 2) {
      if (first & 1) line = std::min(line, lineAt_[first++]);
      if (last & 1) line = std::min(line, lineAt_[--last]);
    }
    return line;
  }

 private:
  const size_t count_;
  std::vector<size_t> lineAt_;
};

}  // namespace

// One pass's state over the index: which lines are taken, kept where each look-up needs it.
class InventoryIndex::Finder : public PlainLines {
 public:
  explicit Finder(const InventoryIndex& index)
      : PlainLines(index.lines_),
        index_(index),
        all_(index.places_.size()),
        main_(index.anySecondary_ ? index.places_.size() : 0),
        firstFree_(index.labels_.size()) {
    const std::vector<Place>& places = index.places_;
    for (size_t i = 0; i < places.size(); ++i) all_.Set(i, places[i].line);
    all_.Build();
    // Without secondary windows every line is a main window's: one tree answers both.
    if (index.anySecondary_) {
      for (size_t i = 0; i < places.size(); ++i)
        if (Main(places[i].line)) main_.Set(i, places[i].line);
      main_.Build();
    }
    for (size_t i = 0; i < firstFree_.size(); ++i) firstFree_[i] = i;
  }

  size_t FreeLineLabelled(std::string_view label) {
    const std::vector<Labelled>& labels = index_.labels_;
    const auto group = std::lower_bound(labels.begin(), labels.end(), label,
                                        [](const Labelled& l, std::string_view t) { return l.label < t; });
    if (group == labels.end() || group->label != label) return kNoLine;
    // Lines are only ever taken, never freed: those found taken stay skipped.
    size_t& first = firstFree_[static_cast<size_t>(group - labels.begin())];
    while (first < labels.size() && labels[first].label == label && !Free(labels[first].line)) ++first;
    return first < labels.size() && labels[first].label == label ? labels[first].line : kNoLine;
  }

  size_t FreeLineHolding(std::string_view text, bool mainOnly) {
    // Only text starting with "[" can be looked up by its places, and a TAB would let a match run
    // on into the next line. Labels the program writes have neither; hand-edited ones are searched
    // the plain way.
    if (text.front() != '[' || text.find('\t') != std::string_view::npos)
      return PlainLines::FreeLineHolding(text, mainOnly);
    const std::vector<Place>& places = index_.places_;
    const auto lower = std::lower_bound(places.begin(), places.end(), text,
                                        [](const Place& place, std::string_view t) { return place.rest < t; });
    // Every place whose text starts with the searched text sorts right there, before any other.
    const auto upper = std::partition_point(
        lower, places.end(), [&](const Place& place) { return place.rest.substr(0, text.size()) == text; });
    const FirstFreeLines& lines = mainOnly && index_.anySecondary_ ? main_ : all_;
    return lines.FirstAmong(static_cast<size_t>(lower - places.begin()), static_cast<size_t>(upper - places.begin()));
  }

  uintptr_t Take(size_t line) {
    for (size_t order = index_.firstPlace_[line]; order < index_.firstPlace_[line + 1]; ++order) {
      all_.Strike(index_.sortedAt_[order]);
      if (index_.anySecondary_) main_.Strike(index_.sortedAt_[order]);
    }
    return PlainLines::Take(line);
  }

 private:
  const InventoryIndex& index_;
  FirstFreeLines all_;
  FirstFreeLines main_;             // only main windows' lines; empty without secondary windows
  std::vector<size_t> firstFree_;  // by a label group's first position: its first line maybe free
};

std::vector<uintptr_t> InventoryIndex::MatchEntries(const std::vector<std::string>& labels) const {
  Finder finder(*this);
  return MatchRounds(labels, finder);
}
