#pragma once
// The search for the game's data folder (the catalogues and texts of data/). CatalogueFile asks for
// it before reading a file; main() loads every catalogue at start, so a game that finds no data
// folder stops there with the message below instead of running without its data.
//
// The places, in order:
//   1. $HAULIER_DATA_DIR, when set and not empty;
//   2. ../share/haulier beside the running executable (the layout `cmake --install` makes);
//   3. the source tree's data/, only for an executable inside the build folder it was compiled in.
// The third is how a development build and the test binaries find data/ without installing. A copy
// of the game anywhere else (an installed one above all) never reads the source tree, so a file
// missing from the install cannot be hidden by the checkout it was built from.
#include <string>
#include <vector>

namespace game {

// What the search reads. Empty strings mean "not known" (or "not set" for the variable).
struct DataFolderPlaces {
    std::string variable;    // the value of HAULIER_DATA_DIR
    std::string executable;  // the running executable's absolute path
    std::string sourceTree;  // the repository root the game was built from
    std::string buildTree;   // the build folder it was built in
};

struct DataFolderSearch {
    std::string folder;               // the folder found; empty when none was
    std::vector<std::string> looked;  // every place looked at, in order, with what it is
};

// The first existing folder of the places above.
DataFolderSearch FindDataFolder(const DataFolderPlaces& places);

// The places of this process: the environment, /proc/self/exe and the folders compiled in.
DataFolderPlaces ThisGameDataFolderPlaces();

// One line for a search that found nothing, naming every place looked at.
std::string DataFolderNotFoundMessage(const DataFolderSearch& search);

}  // namespace game
