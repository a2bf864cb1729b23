// The named text rows against the text table: the shipped table holds every row the game shows, in
// every language, and a table that lacks one is refused when the data loads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/catalogue_file.h"
#include "game/core/text_ids.h"
#include "game/scenes/game_data.h"

using namespace game;

TEST(TextIds, TheShippedTableHoldsEveryShownRowInEveryLanguage) {
    std::set<int> seen;
    for (int id : kShownTextIds)
        EXPECT_TRUE(seen.insert(id).second) << "text id " << id << " is listed twice";
    const auto rows = LoadShownTexts(CatalogueFile("strings.json"));
    for (int id : kShownTextIds) {
        ASSERT_LT(static_cast<size_t>(id), rows.size());
        ASSERT_TRUE(rows[static_cast<size_t>(id)].has_value()) << id;
        for (const std::string& s : rows[static_cast<size_t>(id)]->strings)
            EXPECT_FALSE(s.empty()) << "row " << id;
    }
}

TEST(TextIds, ATableLackingAShownRowIsRefusedNamingTheId) {
    // Every shown row but the last controller name.
    std::string json = R"({"rows": [)";
    bool first = true;
    for (int id : kShownTextIds) {
        if (id == kTextControllerNames + 3) continue;
        json += (first ? "" : ",") + std::string(R"({"id": )") + std::to_string(id) +
                R"(, "strings": ["t", "e", "a", "h"]})";
        first = false;
    }
    json += "]}";
    try {
        LoadShownTexts(CatalogueFile("strings.json", json));
        FAIL() << "a table without row 188 was accepted";
    } catch (const CatalogueError& e) {
        EXPECT_NE(std::string(e.what()).find("188"), std::string::npos) << e.what();
    }
}
