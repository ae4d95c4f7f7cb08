// Number reading and line reading on arbitrary bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/check.h"
#include "storage/lines.h"
#include "text/strings.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void CheckNumber(const std::string& text) {
  const int32_t value = TextToNumber(text);
  // Leading white space is skipped and a character that cannot continue a number ends it.
  FUZZ_CHECK(TextToNumber(" \t\r\n" + text) == value);
  FUZZ_CHECK(TextToNumber(text + "z") == value);

  if (!text.empty() && (IsDigit(text[0]) || text[0] == '.')) {
    const int32_t negated = TextToNumber("-" + text);
    if (value == kMax) {
      FUZZ_CHECK(negated == -kMax || negated == kMin);
    } else {
      FUZZ_CHECK(negated == -value);
    }
  }

  // Short plain integers read as the C library reads them.
  const size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const size_t digits = text.size() - start;
  if (digits >= 1 && digits <= 9 &&
      std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), IsDigit)) {
    FUZZ_CHECK(value == std::strtol(text.c_str(), nullptr, 10));
  }
}

void CheckLines(std::string_view bytes) {
  const std::string_view data = bytes.substr(0, bytes.find('\x1a'));
  // The text of all lines: the data without its CRs and without the LF right after each CR.
  std::string expected;
  for (size_t i = 0; i < data.size(); ++i) {
    if (data[i] != '\r') {
      expected += data[i];
    } else if (i + 1 < data.size() && data[i + 1] == '\n') {
      ++i;
    }
  }

  LineReader reader(bytes);
  std::string joined;
  size_t lines = 0;
  while (!reader.AtEnd()) {
    const std::string line = reader.Next();
    FUZZ_CHECK(line.find('\r') == std::string::npos);
    FUZZ_CHECK(++lines <= data.size());
    joined += line;
  }
  FUZZ_CHECK(joined == expected);
  FUZZ_CHECK(reader.Next().empty());
  FUZZ_CHECK(reader.NextNumber() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckNumber(text);
  CheckLines(text);

  FuzzedDataProvider input(data, size);
  const int32_t value = input.ConsumeIntegral<int32_t>();
  FUZZ_CHECK(TextToNumber(DecimalText(value)) == value);
  LineReader reader(NumberLine(value) + input.ConsumeRemainingBytesAsString());
  FUZZ_CHECK(reader.NextNumber() == value);
  return 0;
}
