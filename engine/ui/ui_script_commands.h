#pragma once
// The headless script's UI commands, so a run is driven through the UI the way a player drives it:
//   click NAME-OR-LABEL  presses and releases the pointer over the centre of the UI control whose
//                        object is called NAME, or else whose text label reads LABEL (controls
//                        before plain images and texts, then the topmost one when several match).
//                        The click goes through the event system like a
//                        mouse click at that point: an overlay covering the control takes it, a
//                        non-interactable control ignores it. Both are errors, as is no match on
//                        screen (the message names what covers it, or the controls that are there),
//                        so a script never goes on as if the click had done its work.
//   type TEXT            types TEXT (UTF-8) into the focused text field; it arrives with the next
//                        frame. No focused field is an error. End the edit with "key Return".
// InstallMediaModules registers them; registering again is harmless.
#include <string>
#include <string_view>

namespace engine {

void RegisterUiScriptCommands();

// The commands' work, for tests and other drivers. False with `error` set on failure.
bool ScriptClick(std::string_view nameOrLabel, std::string& error);
bool ScriptType(std::string_view text, std::string& error);

}  // namespace engine
