/*
 * Loads a JSON file into one document and hands out entries that read fields from it with type
 * checks. Each entry carries a pointer into the document plus the file name and path used in
 * messages, so the CatalogueFile must outlive its entries and stay where it is. Readers go through
 * Field for presence and then test the type themselves; the checks end in Fail, which throws.
 * Loading errors are thrown as the same CatalogueError, so a caller has one type to catch.
 */
#include "game/core/catalogue_file.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/utf8.h"
#include "game/core/data_folder.h"

namespace game {

using nlohmann::json;

// The parser keeps non-negative integers as unsigned and negative ones as signed; a message calls
// both an integer.
const char* TypeName(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "an integer";
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// Builds texts such as "data/workers.json: top level: field 'workerCost': must be above 0, is 0".
// An empty field name leaves that part out, for faults of the entry itself. The readers rely on
// this not returning: they use the value right after the check without an else.
void CatalogueEntry::Fail(const std::string& field, const std::string& what) const {
    std::string msg = file_ + ": " + where_;
    if (!field.empty()) msg += ": field '" + field + "'";
    throw CatalogueError(msg + ": " + what);
}

// The reference points into the document, not to a copy. The object test comes first because an
// entry made by Array may wrap a value of any type.
const json& CatalogueEntry::Field(const std::string& field) const {
    if (!value_->is_object()) Fail("", std::string("must be an object, is ") + TypeName(*value_));
    auto it = value_->find(field);
    if (it == value_->end()) Fail(field, "is missing");
    return *it;
}

// A field set to null counts as present. The overloads with a fallback therefore use it only for
// an absent field, while a null goes on to the type check and fails there.
bool CatalogueEntry::Has(const std::string& field) const {
    return value_->is_object() && value_->contains(field);
}

int CatalogueEntry::Int(const std::string& field) const {
    const json& v = Field(field);
    // Signed and unsigned integers both pass; 3.0 is a float to the parser and is refused.
    if (!v.is_number_integer()) Fail(field, std::string("must be an integer, is ") + TypeName(v));
    // Read wide first so the range can be tested before narrowing: 3000000000 gets a message
    // instead of turning into another int.
    auto n = v.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        Fail(field, "is out of the 32-bit range");
    return static_cast<int>(n);
}

int CatalogueEntry::Int(const std::string& field, int fallback) const {
    return Has(field) ? Int(field) : fallback;
}

float CatalogueEntry::Float(const std::string& field) const {
    const json& v = Field(field);
    // Integers are accepted too, so 2 in the file reads as 2.0.
    if (!v.is_number()) Fail(field, std::string("must be a number, is ") + TypeName(v));
    return v.get<float>();
}

float CatalogueEntry::Float(const std::string& field, float fallback) const {
    return Has(field) ? Float(field) : fallback;
}

bool CatalogueEntry::Bool(const std::string& field, bool fallback) const {
    if (!Has(field)) return fallback;
    const json& v = Field(field);
    if (!v.is_boolean()) Fail(field, std::string("must be true or false, is ") + TypeName(v));
    return v.get<bool>();
}

std::string CatalogueEntry::String(const std::string& field) const {
    const json& v = Field(field);
    if (!v.is_string()) Fail(field, std::string("must be a string, is ") + TypeName(v));
    std::string s = v.get<std::string>();
    if (!engine::IsValidUtf8(s)) Fail(field, "is not valid UTF-8");
    return s;
}

std::string CatalogueEntry::String(const std::string& field, const std::string& fallback) const {
    return Has(field) ? String(field) : fallback;
}

std::vector<int> CatalogueEntry::Ints(const std::string& field) const {
    const json& v = Field(field);
    if (!v.is_array()) Fail(field, std::string("must be an array of integers, is ") + TypeName(v));
    std::vector<int> out;
    for (size_t i = 0; i < v.size(); ++i) {
        // The index goes into the field name, so a bad third element is reported as "field[2]".
        if (!v[i].is_number_integer()) Fail(field + "[" + std::to_string(i) + "]", "must be an integer");
        out.push_back(v[i].get<int>());
    }
    return out;
}

std::vector<float> CatalogueEntry::Floats(const std::string& field) const {
    const json& v = Field(field);
    if (!v.is_array()) Fail(field, std::string("must be an array of numbers, is ") + TypeName(v));
    std::vector<float> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) Fail(field + "[" + std::to_string(i) + "]", "must be a number");
        out.push_back(v[i].get<float>());
    }
    return out;
}

std::vector<std::optional<int>> CatalogueEntry::OptionalInts(const std::string& field) const {
    const json& v = Field(field);
    if (!v.is_array()) Fail(field, std::string("must be an array of integers or nulls, is ") + TypeName(v));
    std::vector<std::optional<int>> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].is_null()) {
            // Adds an empty optional, so positions in the result still match positions in the
            // file.
            out.emplace_back();
            continue;
        }
        if (!v[i].is_number_integer())
            Fail(field + "[" + std::to_string(i) + "]", "must be an integer or null");
        out.emplace_back(v[i].get<int>());
    }
    return out;
}

LocalizedText CatalogueEntry::Texts(const std::string& field) const {
    const json& v = Field(field);
    // The length is checked before the loop, which indexes the JSON array by the size of the
    // result.
    if (!v.is_array() || v.size() != kLanguageCount)
        Fail(field, "must hold 4 texts (Turkish, English, Arabic, Hindi)");
    LocalizedText out;
    for (size_t i = 0; i < out.size(); ++i) {
        if (!v[i].is_string() || v[i].get<std::string>().empty())
            Fail(field + "[" + std::to_string(i) + "]", "must be a non-empty text");
        out[i] = v[i].get<std::string>();
        if (!engine::IsValidUtf8(out[i])) Fail(field + "[" + std::to_string(i) + "]", "is not valid UTF-8");
    }
    return out;
}

CatalogueEntry CatalogueEntry::Object(const std::string& field) const {
    const json& v = Field(field);
    if (!v.is_object()) Fail(field, std::string("must be an object, is ") + TypeName(v));
    // The child shares the document and extends the path, so its own messages show where it is
    // nested.
    return CatalogueEntry(&v, file_, where_ + "." + field);
}

std::vector<CatalogueEntry> CatalogueEntry::Array(const std::string& field) const {
    const json& v = Field(field);
    if (!v.is_array()) Fail(field, std::string("must be an array, is ") + TypeName(v));
    std::vector<CatalogueEntry> out;
    // The root's name is left out of the path: a list there gives "rows[3]", and a list inside
    // that entry gives "rows[3].parts[0]". Elements are not checked here; one that is no object
    // fails when a field is first required of it.
    std::string base = where_ == "top level" ? field : where_ + "." + field;
    for (size_t i = 0; i < v.size(); ++i)
        out.emplace_back(&v[i], file_, base + "[" + std::to_string(i) + "]");
    return out;
}

std::string CatalogueFile::DataDirectory() {
    DataFolderSearch search = FindDataFolder(ThisGameDataFolderPlaces());
    // An empty folder is the search's sign that no place matched; the message is built from that
    // same search.
    if (search.folder.empty()) throw CatalogueError(DataFolderNotFoundMessage(search));
    return search.folder;
}

// Messages use the short "data/" name whichever folder was found; only the failure to open also
// tells the real folder.
CatalogueFile::CatalogueFile(const std::string& name) : file_("data/" + name) {
    std::string folder = DataDirectory();
    std::ifstream in(folder + "/" + name, std::ios::binary);
    if (!in) throw CatalogueError(file_ + ": cannot be read (looked in " + folder + ")");
    std::stringstream ss;
    ss << in.rdbuf();
    Parse(ss.str());
}

CatalogueFile::CatalogueFile(const std::string& name, const std::string& text) : file_("data/" + name) {
    Parse(text);
}

void CatalogueFile::Parse(const std::string& text) {
    try {
        doc_ = json::parse(text);
    } catch (const json::parse_error& e) {
        // Turns the JSON library's exception into a CatalogueError and keeps its text, which tells
        // where parsing stopped.
        throw CatalogueError(file_ + ": is not valid JSON (" + e.what() + ")");
    }
    // Makes root() an object for certain, so field reads on it can fail only over the field.
    if (!doc_.is_object()) throw CatalogueError(file_ + ": the top level must be an object");
}

}  // namespace game
