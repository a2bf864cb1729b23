/*
 * Turns the catalogue file into typed lists and checks the values on the way. LoadNewGameCatalogue
 * goes through the seven lists: List checks size and ids, Models and Clothing convert the rows,
 * and ColourOf and Width check single values. Fail throws at the first problem, so the lines after
 * a check can rely on it, and a catalogue that is returned has passed them all.
 */
#include "game/core/new_game_catalogue.h"

#include <algorithm>
#include <set>

namespace game {
using engine::Color;

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Of the four categories only this one knows "none".
const std::vector<std::string>& NewGameCatalogue::HairStyles() {
    static const std::vector<std::string> s = {"crop", "tied", "curly", "cap", "none"};
    return s;
}
const std::vector<std::string>& NewGameCatalogue::TopStyles() {
    static const std::vector<std::string> s = {"tshirt", "shirt", "polo", "vest", "jacket"};
    return s;
}
const std::vector<std::string>& NewGameCatalogue::BottomStyles() {
    static const std::vector<std::string> s = {"jeans", "trousers", "cargos", "joggers"};
    return s;
}
const std::vector<std::string>& NewGameCatalogue::ShoeStyles() {
    static const std::vector<std::string> s = {"trainers", "boots", "runners"};
    return s;
}

namespace {

// A list of 1..16 entries with unique ids.
std::vector<CatalogueEntry> List(const CatalogueFile& file, const std::string& field) {
    std::vector<CatalogueEntry> rows = file.Array(field);
    // Refusing an empty list means index 0 exists in each loaded list; 16 rows pass and 17 fail.
    if (rows.empty() || static_cast<int>(rows.size()) > NewGameCatalogue::kMaxEntries)
        file.root().Fail(field, "must hold 1 to " + std::to_string(NewGameCatalogue::kMaxEntries) +
                                    " entries, holds " + std::to_string(rows.size()));
    // A new set per call: an id must be unique within its own list but may appear in another, for
    // instance in both hair and top.
    std::set<std::string> ids;
    for (const CatalogueEntry& row : rows) {
        std::string id = row.String("id");
        if (id.empty()) row.Fail("id", "must not be empty");
        if (!ids.insert(id).second) row.Fail("id", "repeats '" + id + "'");
    }
    return rows;
}

// [r, g, b] or [r, g, b, a], each 0..1.
Color ColourOf(const CatalogueEntry& row, const std::string& field) {
    std::vector<float> c = row.Floats(field);
    // Must come before the indexing below, which would read past the end of a shorter array.
    if (c.size() != 3 && c.size() != 4) row.Fail(field, "must be [r, g, b] or [r, g, b, a]");
    // The negated range also rejects NaN, for which both comparisons are false. [1, 0.5, 0] passes
    // and gets alpha 1, while [255, 128, 0] fails at 255.
    for (float v : c)
        if (!(v >= 0.0f && v <= 1.0f)) row.Fail(field, "each component must be between 0 and 1");
    return Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
}

float Width(const CatalogueEntry& row, const std::string& field, float min, float max) {
    float v = row.Float(field);
    // Both bounds are allowed and NaN fails: a shoulder width of 0.50 passes, 0.51 does not.
    if (!(v >= min && v <= max))
        row.Fail(field, "must be between " + std::to_string(min) + " and " + std::to_string(max) + " m");
    return v;
}

std::vector<BossModel> Models(const CatalogueFile& file, const std::string& field) {
    std::vector<BossModel> out;
    for (const CatalogueEntry& row : List(file, field)) {
        out.push_back(
            {row.String("id"), ColourOf(row, "skin"),
             Width(row, "shoulderWidth", NewGameCatalogue::kMinShoulder, NewGameCatalogue::kMaxShoulder),
             Width(row, "hipWidth", NewGameCatalogue::kMinHip, NewGameCatalogue::kMaxHip)});
    }
    return out;
}

std::vector<ClothingOption> Clothing(const CatalogueFile& file, const std::string& field,
                                     const std::vector<std::string>& styles) {
    std::vector<ClothingOption> out;
    for (const CatalogueEntry& row : List(file, field)) {
        std::string style = row.String("style");
        if (std::find(styles.begin(), styles.end(), style) == styles.end()) {
            std::string known;
            // Joins the allowed styles for the message, for shoes "trainers, boots, runners".
            for (const std::string& s : styles) known += (known.empty() ? "" : ", ") + s;
            row.Fail("style", "'" + style + "' is not one of " + known);
        }
        // A style that shows nothing needs no colour.
        Color color = row.Has("color") ? ColourOf(row, "color") : Color::white();
        // White survives only for "none"; another style without a colour fails here, before its
        // row is stored. A colour given with "none" is still checked.
        if (style != "none" && !row.Has("color")) row.Fail("color", "is missing");
        out.push_back({row.String("id"), style, color});
    }
    return out;
}

}  // namespace

NewGameCatalogue LoadNewGameCatalogue(const CatalogueFile& file) {
    NewGameCatalogue c;
    // The order of the lists decides which problem is reported: with faults in both maleModels and
    // shoes, the message names maleModels.
    for (const CatalogueEntry& row : List(file, "companyColours"))
        c.companyColours.push_back({row.String("id"), ColourOf(row, "color")});
    c.maleModels = Models(file, "maleModels");
    c.femaleModels = Models(file, "femaleModels");
    c.hair = Clothing(file, "hair", NewGameCatalogue::HairStyles());
    c.top = Clothing(file, "top", NewGameCatalogue::TopStyles());
    c.bottom = Clothing(file, "bottom", NewGameCatalogue::BottomStyles());
    c.shoes = Clothing(file, "shoes", NewGameCatalogue::ShoeStyles());
    return c;
}

}  // namespace game
