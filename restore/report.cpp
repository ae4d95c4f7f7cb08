/*
 * Collects a pass's failures one at a time into a count and a CR-separated list, then words both
 * counts and that list as the balloon's text.
 */
#include "restore/report.h"

#include "restore/entry.h"
#include "text/strings.h"

void ReportFailed(RestoreReport& report, std::string_view entry) {
  ++report.failed;
  // The separator goes in before a name, not after it, so the list can be shown as it stands after
  // any call.
  if (!report.failedList.empty()) report.failedList += '\r';
  report.failedList += "- ";
  // Only a hand-edited entry can hold "|"; it is written "_", so that no "|" stands in a failed
  // list.
  for (char c : EntryExeName(entry)) report.failedList += c == '|' ? '_' : c;
}

std::string ReportBalloonText(const RestoreReport& report,
                              const std::function<std::string(TextKey key)>& lookup) {
  // Stays empty when both counts are 0; 2 restored and 1 failed give "2 ", the OK_MANY wording,
  // CR, "1 ", the KO_ONE wording, CR and the list.
  std::string text;
  if (report.restored > 0) {
    text += DecimalText(report.restored);
    text += ' ';
    text += lookup(report.restored == 1 ? TextKey::BALOON_REST_OK_ONE : TextKey::BALOON_REST_OK_MANY);
    if (report.failed > 0) text += '\r';
  }
  if (report.failed > 0) {
    text += DecimalText(report.failed);
    text += ' ';
    text += lookup(report.failed == 1 ? TextKey::BALOON_REST_KO_ONE : TextKey::BALOON_REST_KO_MANY);
    text += '\r';
    text += report.failedList;
  }
  return text;
}
