/*
 * Builds the text table from the catalogue's rows, growing it as ids arrive, so rows may come in
 * any order.
 */
#include "game/core/strings_pack.h"

namespace game {

std::vector<std::optional<StringsPack>> LoadStringsTable(const CatalogueFile& file) {
    std::vector<std::optional<StringsPack>> table;
    for (const CatalogueEntry& row : file.Array("rows")) {
        int id = row.Int("id");
        if (id < 0 || id > 100000) row.Fail("id", "must be 0..100000, is " + std::to_string(id));
        // An id of 5 in an empty table makes six slots, with 0 to 4 left as gaps until their rows
        // come.
        if (static_cast<size_t>(id) >= table.size()) table.resize(static_cast<size_t>(id) + 1);
        if (table[static_cast<size_t>(id)]) row.Fail("id", std::to_string(id) + " is used by an earlier row");
        table[static_cast<size_t>(id)] = StringsPack{row.Texts("strings")};
    }
    return table;
}

}  // namespace game
