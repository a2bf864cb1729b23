#pragma once
// Commands of the headless script (docs/headless-script.md) that modules and the game add to the
// built-in ones (wait, key, language, network, quit). The headless runner looks a line's first word
// up here. A command returns true when done, or false with `error` set for a bad line, which stops
// the run with that message.
//
// A command that needs frames to pass (a click that waits for a panel to open) can't block: it does
// its work at once and the script's next `wait` gives the frames.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using ScriptCommand = std::function<bool(std::string_view args, std::string& error)>;

// Adds or replaces a command. `usage` is one line for the script's help ("click NAME-OR-LABEL").
void RegisterScriptCommand(std::string name, std::string usage, ScriptCommand fn);
const ScriptCommand* FindScriptCommand(std::string_view name);
std::vector<std::string> ScriptCommandUsages();

}  // namespace engine
