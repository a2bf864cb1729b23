/*
 * Holds the script commands in one map keyed by name, created on first use so that registration
 * can run during static initialisation.
 */
#include "engine/core/script_commands.h"

#include <map>

namespace engine {
namespace {
struct Entry {
    std::string usage;
    ScriptCommand fn;
};
// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
}  // namespace

void RegisterScriptCommand(std::string name, std::string usage, ScriptCommand fn) {
    Table()[std::move(name)] = {std::move(usage), std::move(fn)};
}

const ScriptCommand* FindScriptCommand(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second.fn;
}

std::vector<std::string> ScriptCommandUsages() {
    std::vector<std::string> out;
    // Map order makes the list sorted by command name.
    for (const auto& [name, e] : Table()) out.push_back(e.usage);
    return out;
}

}  // namespace engine
