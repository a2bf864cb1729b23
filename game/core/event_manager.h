#pragma once
// Small scene utilities for buttons and persistent objects:
//   EventManager::ChangeScene  loads a scene directly
//   OpenUrlButton::OpenURL     opens the scene's web link in the desktop's browser
//   DontDestroy                keeps its object across scene loads (a second copy, from the scene
//                              being loaded again, removes itself, so nothing runs twice)
#include <string>

#include "engine/core/component.h"

namespace game {

class EventManager : public engine::Behaviour {
public:
    void ChangeScene(int id);
};

class OpenUrlButton : public engine::Behaviour {
public:
    std::string url;
    void OpenURL();
};

class DontDestroy : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace game
