#pragma once
// CatalogueFile: reads one of the game's data files (data/*.json) and checks it as it is read. The
// catalogues (texts, vehicles, cargo, maps, companies...) are loaded once at start; a file that is
// missing, is not JSON, or lacks a field stops the game with one message naming the file, the entry
// and the field, so a broken data file is found at once and never read as a silent default.
//
//   CatalogueFile f("strings.json");                   // throws CatalogueError
//   for (const CatalogueEntry& row : f.Array("rows"))  // entries know their place for messages
//       row.Int("id"); row.Texts("strings");           // four texts, one per language
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

inline constexpr int kLanguageCount = 4;  // 0 Turkish, 1 English, 2 Arabic, 3 Hindi
using LocalizedText = std::array<std::string, kLanguageCount>;

// "an integer", "a string"...: what a JSON value is, for messages.
const char* TypeName(const nlohmann::json& v);

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON object inside a catalogue, with the path that names it in messages ("rows[12]").
class CatalogueEntry {
public:
    CatalogueEntry(const nlohmann::json* value, std::string file, std::string where)
        : value_(value), file_(std::move(file)), where_(std::move(where)) {}

    bool Has(const std::string& field) const;
    int Int(const std::string& field) const;
    int Int(const std::string& field, int fallback) const;  // an optional field
    float Float(const std::string& field) const;
    float Float(const std::string& field, float fallback) const;
    bool Bool(const std::string& field, bool fallback) const;
    std::string String(const std::string& field) const;
    std::string String(const std::string& field, const std::string& fallback) const;
    std::vector<int> Ints(const std::string& field) const;
    std::vector<float> Floats(const std::string& field) const;
    // Integers where null stands for "none" (a part not fitted, say).
    std::vector<std::optional<int>> OptionalInts(const std::string& field) const;
    // Exactly one non-empty, valid UTF-8 text per language.
    LocalizedText Texts(const std::string& field) const;
    CatalogueEntry Object(const std::string& field) const;
    std::vector<CatalogueEntry> Array(const std::string& field) const;

    // Throws a CatalogueError that names this entry: "data/x.json: rows[3]: field 'id': must be ..."
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const;
    const std::string& where() const { return where_; }

private:
    const nlohmann::json& Field(const std::string& field) const;
    const nlohmann::json* value_;
    std::string file_;
    std::string where_;
};

class CatalogueFile {
public:
    // Loads data/<name> from the data folder. Throws CatalogueError.
    explicit CatalogueFile(const std::string& name);
    // Parses text as if it were the file `name` (tests).
    CatalogueFile(const std::string& name, const std::string& text);

    CatalogueEntry root() const { return CatalogueEntry(&doc_, file_, "top level"); }
    std::vector<CatalogueEntry> Array(const std::string& field) const { return root().Array(field); }
    const std::string& file() const { return file_; }

    // The data folder (game/core/data_folder.h for where it is looked for). Throws CatalogueError
    // naming every place looked at when there is none.
    static std::string DataDirectory();

private:
    void Parse(const std::string& text);
    std::string file_;
    nlohmann::json doc_;
};

}  // namespace game
