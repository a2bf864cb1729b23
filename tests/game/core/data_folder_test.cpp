// Where the game looks for its data folder: the variable, the installed layout, the source tree for
// a game inside its build folder, and the message when there is none.
#include "game/core/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace game;
namespace fs = std::filesystem;

namespace {

// A throwaway tree with each kind of place the search can meet:
//   var/                      a folder HAULIER_DATA_DIR can name
//   prefix/bin, prefix/share/haulier   an installed game
//   bare/bin                  an executable with nothing installed beside it
//   src/data, src/build/app   a checkout and its build folder
//   src/build-old/app         a folder whose name merely starts like the build folder's
class DataFolderTree : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("haulier-data-folder-" + std::to_string(::getpid()));
        for (const char* d : {"var", "prefix/bin", "prefix/share/haulier", "bare/bin", "src/data",
                              "src/build/app", "src/build-old/app"})
            fs::create_directories(root_ / d);
        std::ofstream(root_ / "not-a-folder") << "x";
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string At(const std::string& relative) const {
        return relative.empty() ? std::string() : (root_ / relative).string();
    }
    fs::path root_;
};

}  // namespace

TEST_F(DataFolderTree, TheFirstExistingPlaceInOrderWins) {
    struct Case {
        const char* what;
        std::string variable, executable, buildTree;  // relative to the tree; "" for none
        std::string found;                            // "" when nothing is found
        std::vector<std::string> looked;              // each a part of one entry, in order
    };
    const std::vector<Case> cases = {
        {"the variable beats an installed game", "var", "prefix/bin/haulier", "src/build", "var", {"var"}},
        {"a variable naming nothing is passed over",
         "missing",
         "prefix/bin/haulier",
         "src/build",
         "prefix/share/haulier",
         {"missing (HAULIER_DATA_DIR)", "prefix/share/haulier"}},
        {"a variable naming a file is passed over",
         "not-a-folder",
         "prefix/bin/haulier",
         "",
         "prefix/share/haulier",
         {"not-a-folder", "prefix/share/haulier"}},
        {"the installed layout",
         "",
         "prefix/bin/haulier",
         "src/build",
         "prefix/share/haulier",
         {"HAULIER_DATA_DIR (not set)", "prefix/share/haulier"}},
        {"the source tree for a game in its build folder",
         "",
         "src/build/app/haulier",
         "src/build",
         "src/data",
         {"HAULIER_DATA_DIR (not set)", "src/build/share/haulier", "src/data (the source tree)"}},
        {"no source tree for a game outside its build folder",
         "",
         "bare/bin/haulier",
         "src/build",
         "",
         {"HAULIER_DATA_DIR (not set)", "bare/share/haulier"}},
        {"a sibling folder is not the build folder",
         "",
         "src/build-old/app/haulier",
         "src/build",
         "",
         {"HAULIER_DATA_DIR (not set)", "src/build-old/share/haulier"}},
        {"none: every place named", "missing", "bare/bin/haulier", "", "", {"missing", "bare/share/haulier"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolderPlaces places{At(c.variable), At(c.executable), At("src"), At(c.buildTree)};
        DataFolderSearch s = FindDataFolder(places);
        EXPECT_EQ(s.folder, At(c.found));
        ASSERT_EQ(s.looked.size(), c.looked.size());
        for (size_t i = 0; i < c.looked.size(); ++i)
            EXPECT_NE(s.looked[i].find(c.looked[i]), std::string::npos) << s.looked[i];
        if (c.found.empty()) {
            std::string msg = DataFolderNotFoundMessage(s);
            for (const std::string& place : s.looked) EXPECT_NE(msg.find(place), std::string::npos) << msg;
        }
    }
}
