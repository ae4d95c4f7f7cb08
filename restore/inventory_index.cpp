#include "restore/inventory_index.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "restore/entry.h"
#include "restore/inventory.h"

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

InventoryIndex::InventoryIndex(std::string inventory) : text_(std::move(inventory)) {
  const std::string_view text = text_;
  places_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '[')));
  // Lines numbered as PlainLines numbers them.
  for (size_t start = 0, line = 0; start < text.size(); ++line) {
    size_t end = text.find('\t', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view whole = text.substr(start, end - start);
    labels_.push_back(Labelled{ProgramLabelIn(whole), line});
    firstPlace_.push_back(places_.size());
    for (size_t at = text.find('[', start); at < end; at = text.find('[', at + 1))
      places_.push_back(Place{text.substr(at, end - at), line, places_.size()});
    start = end + 1;
  }
  firstPlace_.push_back(places_.size());
  if (places_.size() > 1) std::qsort(places_.data(), places_.size(), sizeof(Place), CompareRests);
  if (labels_.size() > 1) std::qsort(labels_.data(), labels_.size(), sizeof(Labelled), CompareLabels);
  sortedAt_.resize(places_.size());
  for (size_t i = 0; i < places_.size(); ++i) sortedAt_[places_[i].order] = i;
}

// One pass's state over the index: which lines are taken, kept where each look-up needs it.
class InventoryIndex::Finder : public PlainLines {
 public:
  explicit Finder(const InventoryIndex& index)
      : PlainLines(index.text_), index_(index), count_(index.places_.size()), firstFree_(index.labels_.size()) {
    // A tree of minimums over the sorted places: the first free line among any run of them in a
    // few steps, and a taken line's places struck out as fast.
    lineAt_.resize(2 * count_);
    for (size_t i = 0; i < count_; ++i) lineAt_[count_ + i] = index.places_[i].line;
    for (size_t i = count_; i-- > 1;) lineAt_[i] = std::min(lineAt_[2 * i], lineAt_[2 * i + 1]);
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

  size_t FreeLineHolding(std::string_view text) {
    // Only text starting with "[" can be looked up by its places, and a TAB would let a match run
    // on into the next line. Labels the program writes have neither; hand-edited ones are searched
    // the plain way.
    if (text.front() != '[' || text.find('\t') != std::string_view::npos) return PlainLines::FreeLineHolding(text);
    const std::vector<Place>& places = index_.places_;
    const auto lower = std::lower_bound(places.begin(), places.end(), text,
                                        [](const Place& place, std::string_view t) { return place.rest < t; });
    // Every place whose text starts with the searched text sorts right there, before any other.
    const auto upper = std::partition_point(
        lower, places.end(), [&](const Place& place) { return place.rest.substr(0, text.size()) == text; });
    return FirstLineAmong(static_cast<size_t>(lower - places.begin()), static_cast<size_t>(upper - places.begin()));
  }

  uint32_t Take(size_t line) {
    for (size_t order = index_.firstPlace_[line]; order < index_.firstPlace_[line + 1]; ++order) {
      size_t at = count_ + index_.sortedAt_[order];
      lineAt_[at] = kNoLine;
      for (at /= 2; at >= 1; at /= 2) lineAt_[at] = std::min(lineAt_[2 * at], lineAt_[2 * at + 1]);
    }
    return PlainLines::Take(line);
  }

 private:
  // Smallest free line among the sorted places first..last-1; kNoLine when there is none.
  size_t FirstLineAmong(size_t first, size_t last) const {
    size_t line = kNoLine;
    for (first += count_, last += count_; first < last; first /= 2, last /= 2) {
      if (first & 1) line = std::min(line, lineAt_[first++]);
      if (last & 1) line = std::min(line, lineAt_[--last]);
    }
    return line;
  }

  const InventoryIndex& index_;
  const size_t count_;
  std::vector<size_t> lineAt_;
  std::vector<size_t> firstFree_;  // by a label group's first position: its first line maybe free
};

std::vector<uint32_t> InventoryIndex::MatchEntries(const std::vector<std::string>& labels) const {
  Finder finder(*this);
  return MatchRounds(labels, finder);
}
