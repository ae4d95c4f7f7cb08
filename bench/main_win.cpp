// Measures zembrit against floors measured side by side in the same run and prints tables.
// Started by scripts/bench: no argument runs every bench, a bench's name runs that one.
#include <string>

#include "benches.h"

int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  if (only.empty() || only == "agent") AgentBench();
  if (only.empty() || only == "engine") EngineBench();
  if (only.empty() || only == "engine" || only == "states") StatesBench();
  if (only.empty() || only == "match") MatchBench();
  if (only.empty() || only == "edit") EditBench();
  return 0;
}
