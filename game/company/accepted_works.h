#pragma once
// The delivered job leaves the accepted jobs. The hub calls it when a paid job's truck comes back:
// the depot's loaded list loses the job (and the save with it) when the scene has a DepoManager;
// without one, the stored accepted rows lose it directly, the later rows moving up one place cell by
// cell as the file holds them, so a row the catalogues can't read any more stays exactly as it was.
// An empty id, or one no accepted job has, removes nothing.
#include <string>

namespace game {

void RemoveAcceptedWork(const std::string& specialCode);

// The stored-rows half alone: true when a row with that id was found and removed.
bool RemoveStoredAcceptedWork(const std::string& specialCode);

}  // namespace game
