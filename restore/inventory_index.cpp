#include "restore/inventory_index.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "restore/entry.h"
#include "restore/inventory.h"

// The C library's sort: the program stays smaller than with a sort made for this one type.
int InventoryIndex::CompareRests(const void* a, const void* b) {
  return static_cast<const Place*>(a)->rest.compare(static_cast<const Place*>(b)->rest);
}

InventoryIndex::InventoryIndex(std::string inventory) : text_(std::move(inventory)) {
  const std::string_view text = text_;
  const size_t count = static_cast<size_t>(std::count(text.begin(), text.end(), '['));
  places_ = std::vector<Place>(count);
  size_t n = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\t', start);
    if (end == std::string_view::npos) end = text.size();
    for (size_t at = text.find('[', start); at < end; at = text.find('[', at + 1))
      places_[n++] = Place{text.substr(at, end - at), start};
    start = end + 1;
  }
  if (count > 1) std::qsort(places_.data(), count, sizeof(Place), CompareRests);

  // A sparse table answers "first line among these places" in two look-ups.
  size_t levels = 1;
  while ((size_t{2} << (levels - 1)) <= count) ++levels;
  firstLine_ = std::vector<size_t>(levels * count);
  for (size_t i = 0; i < count; ++i) firstLine_[i] = places_[i].lineStart;
  for (size_t k = 1, width = 1; k < levels; ++k, width *= 2) {
    const size_t* previous = &firstLine_[(k - 1) * count];
    size_t* level = &firstLine_[k * count];
    for (size_t i = 0; i + 2 * width <= count; ++i) level[i] = std::min(previous[i], previous[i + width]);
  }
}

size_t InventoryIndex::FirstLineAmong(size_t first, size_t last) const {
  size_t k = 0;
  while ((size_t{2} << k) <= last - first) ++k;
  const size_t* level = &firstLine_[k * places_.size()];
  return std::min(level[first], level[last - (size_t{1} << k)]);
}

size_t InventoryIndex::FirstLineHolding(std::string_view text) const {
  const auto lower = std::lower_bound(places_.begin(), places_.end(), text,
                                      [](const Place& place, std::string_view t) { return place.rest < t; });
  // Every place whose text starts with the searched text sorts right there, before any other.
  const auto upper = std::partition_point(lower, places_.end(), [&](const Place& place) {
    return place.rest.substr(0, text.size()) == text;
  });
  if (lower == upper) return kNone;
  return FirstLineAmong(static_cast<size_t>(lower - places_.begin()),
                        static_cast<size_t>(upper - places_.begin()));
}

uint32_t InventoryIndex::Match(std::string_view label) const {
  const size_t bracket = label.find(']');
  if (label.empty() || bracket == std::string_view::npos) return 0;
  // Only text starting with "[" can be looked up by its places, and a TAB would let a match run
  // on into the next line. Labels the program writes have neither; hand-edited ones are searched
  // the old way.
  if (label.front() != '[' || label.find('\t') != std::string_view::npos) return MatchEntry(label, text_);
  size_t start = FirstLineHolding(label);
  if (start == kNone) start = FirstLineHolding(label.substr(0, bracket + 1));
  if (start == kNone) return 0;
  const std::string_view line = std::string_view(text_).substr(start);
  return LineHandle(line.substr(0, line.find('\t')));
}
