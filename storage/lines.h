#pragma once
// Number lines and line reading, shared by the position file and the restore-list file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// " 412 \r\n", "-8 \r\n", " 0 \r\n".
std::string NumberLine(int32_t value);

// Which bytes end a line besides CR. The restore list is also a file users keep in text editors,
// which end lines with a lone LF; the position file keeps the rule it was written under.
enum class LoneLf { InText, EndsLine };

// Lines end at CR (a LF right after it belongs to the same line end); a lone LF stays in the text
// or ends the line as asked; Ctrl-Z (26) ends the data; lines past the end read as the empty text.
// The reader keeps its own copy of the data, so it may be built from a temporary.
class LineReader {
 public:
  explicit LineReader(std::string_view data, LoneLf loneLf = LoneLf::InText);
  std::string Next();
  int32_t NextNumber();  // TextToNumber of the next line
  bool AtEnd() const;

 private:
  std::string data_;
  const char* lineEnds_;
  size_t pos_ = 0;
};
