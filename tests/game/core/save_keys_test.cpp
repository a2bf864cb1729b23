// The save's key lists: every listed key and family goes through a real save file and reads back
// with its kind, no two entries make the same stored name, and game code names keys only through
// the lists.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "engine/save/save_database.h"
#include "game/company/save_keys.h"
#include "game/core/save_keys.h"
#include "game/fleet/save_keys.h"
#include "game/hub/save_keys.h"

using namespace game;
using engine::SaveDatabase;
using engine::SaveKind;

namespace {

struct Listed {
    std::string key;
    SaveKind kind;
    std::string from;  // the list entry that made it, for messages
};

// Every stored name the lists can make: the plain keys, and each family for the numbers 0..99 (the
// games' rows, buildings and vehicles stay far below that; two digits are where joined numbers can
// start to collide).
std::vector<Listed> EveryListedKey() {
    std::vector<Listed> out;
    auto plain = [&](const auto& list) {
        for (const SaveKey& k : list) out.push_back({std::string(k.name), k.kind, std::string(k.name)});
    };
    auto families = [&](const auto& list) {
        for (const SaveKeyFamily& f : list)
            for (int n = 0; n < 100; ++n) out.push_back({f(n), f.kind, std::string(f.prefix) + " + n"});
    };
    plain(keys::kCoreKeys);
    families(keys::kCoreKeyFamilies);
    plain(keys::kCompanyKeys);
    plain(keys::kHubKeys);
    plain(keys::kFleetKeys);
    families(keys::kCompanyKeyFamilies);
    families(keys::kFleetKeyFamilies);
    plain(keys::kBaseKeys);
    plain(keys::kOfficeKeys);
    families(keys::kBaseKeyFamilies);
    return out;
}

void Write(SaveDatabase& db, const Listed& k, int i) {
    switch (k.kind) {
        case SaveKind::Int:
            db.SetInt(k.key, i + 1);
            break;
        case SaveKind::Float:
            db.SetFloat(k.key, static_cast<float>(i) + 0.25f);
            break;
        case SaveKind::String:
            db.SetString(k.key, "row " + std::to_string(i) + " \xC3\xA7");
            break;
    }
}

}  // namespace

TEST(SaveKeys, NoTwoListEntriesMakeTheSameStoredName) {
    std::map<std::string, std::string> seen;
    for (const Listed& k : EveryListedKey()) {
        auto [it, fresh] = seen.emplace(k.key, k.from);
        EXPECT_TRUE(fresh) << '"' << k.key << "\" is made by both " << it->second << " and " << k.from;
    }
}

TEST(SaveKeys, EveryListedKeyRoundTripsThroughTheFileWithItsKind) {
    const auto path =
        std::filesystem::temp_directory_path() / ("haulier-save-keys-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    const std::string file = (path / "save.db").string();
    const std::vector<Listed> all = EveryListedKey();
    {
        auto db = SaveDatabase::Open(file);
        ASSERT_NE(db, nullptr);
        for (size_t i = 0; i < all.size(); ++i) Write(*db, all[i], static_cast<int>(i));
        ASSERT_TRUE(db->Flush());
    }
    auto db = SaveDatabase::Open(file);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->keyCount(), static_cast<int>(all.size()));
    for (size_t i = 0; i < all.size(); ++i) {
        const Listed& k = all[i];
        ASSERT_EQ(db->KindOf(k.key), k.kind) << k.key;
        int n = static_cast<int>(i);
        switch (k.kind) {
            case SaveKind::Int:
                EXPECT_EQ(db->GetInt(k.key), n + 1) << k.key;
                break;
            case SaveKind::Float:
                EXPECT_EQ(db->GetFloat(k.key), static_cast<float>(n) + 0.25f) << k.key;
                break;
            case SaveKind::String:
                EXPECT_EQ(db->GetString(k.key), "row " + std::to_string(n) + " \xC3\xA7") << k.key;
                break;
        }
    }
    db.reset();
    std::filesystem::remove_all(path);
}

// Keys are named in the save_keys headers only: a literal in a SaveStore call is a key nobody listed
// (and a typo the key test can't see).
TEST(SaveKeys, GameCodeNamesNoKeyAsALiteral) {
    const std::filesystem::path root = std::filesystem::path(HAULIER_SOURCE_DIR) / "game";
    const std::regex literal(R"(SaveStore::\w+\(\s*(std::string\(\s*)?")");
    std::string found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (std::regex_search(line, literal))
                found += entry.path().lexically_relative(HAULIER_SOURCE_DIR).string() + ":" +
                         std::to_string(n) + ": " + line + "\n";
        }
    }
    EXPECT_TRUE(found.empty()) << found
                               << "Name the key in the subsystem's save_keys.h (with its kind and meaning) "
                                  "and pass the name.";
}
