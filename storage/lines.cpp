/*
 * Writes numbers as text lines and cuts text back into lines, moving one position forward through
 * a copy that ends before the first Ctrl-Z.
 */
#include "storage/lines.h"

#include "text/strings.h"

std::string NumberLine(int32_t value) {
  // Widened first because negating the lowest int32_t would overflow in 32 bits.
  int64_t wide = value;
  std::string line(1, wide < 0 ? '-' : ' ');
  line += DecimalText(wide < 0 ? -wide : wide);
  line += " \r\n";
  return line;
}

namespace {
constexpr char kEndOfData = 26;  // Ctrl-Z
}

LineReader::LineReader(std::string_view data, LoneLf loneLf)
    : data_(data.substr(0, data.find(kEndOfData))), lineEnds_(loneLf == LoneLf::EndsLine ? "\r\n" : "\r") {}

std::string LineReader::Next() {
  if (AtEnd()) return std::string();
  const size_t end = data_.find_first_of(lineEnds_, pos_);
  if (end == std::string::npos) {
    std::string line = data_.substr(pos_);
    pos_ = data_.size();
    return line;
  }
  std::string line = data_.substr(pos_, end - pos_);
  pos_ = end + 1;
  // Without this step, EndsLine would read the LF of a CR LF as an extra empty line.
  if (data_[end] == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  return line;
}

int32_t LineReader::NextNumber() {
  return TextToNumber(Next());
}

bool LineReader::AtEnd() const {
  return pos_ >= data_.size();
}
