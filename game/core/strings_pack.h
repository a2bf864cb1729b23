#pragma once
// The UI text table: row `id` holds one string per language. Loaded from data/strings.json, whose
// rows carry their ids explicitly; ids without a row are gaps that a label cannot show.
#include <optional>
#include <string>
#include <vector>

#include "game/core/catalogue_file.h"

namespace game {

struct StringsPack {
    LocalizedText strings;
};

// Rows by id; a gap is an empty optional. Throws CatalogueError for a bad file (duplicate or
// negative id, a row without four texts).
std::vector<std::optional<StringsPack>> LoadStringsTable(const CatalogueFile& file);

}  // namespace game
