#pragma once
// What a restore pass did: how many entries it restored, and the programs of those it could not.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "text/catalogue.h"

struct RestoreReport {
  int32_t restored = 0;
  int32_t failed = 0;
  std::string failedList;  // "- a.exe" CR "- b.exe", never ending in CR
};

// Adds one failed entry (its executable name, a "|" in it written as "_") to the report.
void ReportFailed(RestoreReport& report, std::string_view entry);

// The report balloon's text, in the language the lookup gives:
// "N " + OK wording [+ CR] and/or "M " + KO wording + CR + failed list.
std::string ReportBalloonText(const RestoreReport& report,
                              const std::function<std::string(TextKey key)>& lookup);
