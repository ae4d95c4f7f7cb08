/*
 * Holds the count in memory only, starting from zero each run.
 */
#include "ui/restore_list_count.h"

namespace {

int32_t g_restoreListCount = 0;

}  // namespace

int32_t RestoreListCount() { return g_restoreListCount; }

void RestoreListCountSet(int32_t count) { g_restoreListCount = count; }
