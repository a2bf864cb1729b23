#pragma once
// Pieces every greybox scene is made of: a camera, a ground, primitives, the screen fade, the sound
// effects, and the generated placeholder sounds and music.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {
class AudioClip;
class Camera;
class Light;
struct Sprite;
}  // namespace engine

namespace game {
class FadeController;
class PopupManager;

namespace kit {

// A camera tagged "MainCamera" at `position` looking at `target`.
engine::Camera* MainCamera(const engine::Vector3& position, const engine::Vector3& target,
                           engine::Color background = {0.35f, 0.55f, 0.8f, 1.0f});
engine::Light* Sun(const engine::Vector3& euler, float intensity = 1.0f);
engine::GameObject* Primitive(engine::PrimitiveType type, const std::string& name,
                              const engine::Vector3& position, const engine::Vector3& scale,
                              engine::Color color, engine::Transform* parent = nullptr);
engine::GameObject* Ground(float size = 200.0f, engine::Color color = {0.35f, 0.5f, 0.3f, 1.0f});
// The fade on its own top canvas: a black overlay whose alpha follows the animator's "Open"/"Close".
FadeController* Fade(bool defaultOut = false);
// The scene's sound-effect player with the eight effect clips.
void Sounds();
// The scene's shared popup: a text and an OK button on a modal layer, so it is above every other
// canvas of the scene and nothing under it can be pressed while it shows.
PopupManager* Popup();

// Generated stand-in icons: a play triangle and two pause bars, white on clear, tinted by the image.
std::shared_ptr<engine::Sprite> PlayIcon();
std::shared_ptr<engine::Sprite> PauseIcon();

// Generated stand-ins: the eight effects by id, and the music tracks.
std::vector<std::shared_ptr<const engine::AudioClip>> EffectClips();
struct Track {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
};
std::vector<Track> MusicTracks();
std::shared_ptr<const engine::AudioClip> MenuMusic();

}  // namespace kit
}  // namespace game
