#pragma once
// The benches scripts/bench runs, each printing its own table.

// BuildInventory() and RestorePass() in-process against fixture windows, against floors that make
// the same Win32 calls without the program's logic.
void EngineBench();
// A pass over ten maximised windows against one, and the same minimised from maximised.
void StatesBench();
// The real zembrit.exe started as the agent, against minimal_tray.exe.
void AgentBench();
// Matching entries through the inventory index against the plain search of the whole inventory
// text, on made-up inventory text.
void MatchBench();
// The configurator's bulk edits with its dialog shown, against the same edits with it hidden.
void EditBench();
