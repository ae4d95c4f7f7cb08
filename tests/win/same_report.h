/*
 * Compares a restore's two counts and its failed list exactly, and on a mismatch prints both
 * reports in the same form.
 */
#pragma once
// A restore report against the one a test expects, each part named in a failure.
#include <gtest/gtest.h>

#include <string>

#include "restore/report.h"

inline ::testing::AssertionResult SameReport(const RestoreReport& actual,
                                             const RestoreReport& expected) {
  if (actual.restored == expected.restored && actual.failed == expected.failed &&
      actual.failedList == expected.failedList) {
    return ::testing::AssertionSuccess();
  }
  auto describe = [](const RestoreReport& report) {
    std::string list = report.failedList;
    // A bare carriage return makes a console print over the start of the line, so each is shown as
    // a slash; the comparison above used the untouched list.
    for (char& c : list) {
      if (c == '\r') c = '/';
    }
    return std::to_string(report.restored) + " restored, " + std::to_string(report.failed) +
           " failed [" + list + "]";
  };
  return ::testing::AssertionFailure()
         << describe(actual) << ", expected " << describe(expected);
}
