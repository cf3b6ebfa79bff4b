#pragma once
// The writes, renames and removals this process makes under one directory, counted; the chosen one is
// never made: the process is killed (SIGKILL) just before it. For the kill tests' child processes: the
// kill points follow the operation's own steps, not the clock.
#include <filesystem>

namespace testy::przechwyt {

// From now on every write to a file under katalog, and every rename or removal there, is counted; the
// zabijPrzy-th one (counted from 1) kills the process. 0 only counts.
void wlacz(const std::filesystem::path& katalog, long zabijPrzy);
void wylacz();
long licznik();

}  // namespace testy::przechwyt
