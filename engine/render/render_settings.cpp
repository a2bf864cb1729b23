/*
 * Holds the defaults of the scene-wide look and, in one function-local static, the process-wide
 * quality state. The quality level is kept within the range of the names because it indexes the
 * default tables directly. Choosing a level overwrites both the detail bias and the render scale,
 * so custom values have to be set after it.
 */
#include "engine/render/render_settings.h"

#include <cmath>

namespace engine {

std::shared_ptr<Material> RenderSettings::DefaultSkybox() {
    auto m = std::make_shared<Material>("Default-Skybox", "Skybox/Blend");
    m->SetColor("_Tint", Color(0.5f, 0.7f, 0.95f, 1.0f));
    m->SetColor("_Tint2", Color(0.02f, 0.03f, 0.08f, 1.0f));
    m->SetFloat("_Blend", 0.0f);
    return m;
}

// These values repeat the member initialisers in the header, so change both together. The sky is a
// new material each time, so a "_Blend" changed on the old one does not carry over.
void RenderSettings::Reset() {
    fog = false;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    skybox = DefaultSkybox();
    ambientLight = Color(0.21f, 0.23f, 0.26f, 1.0f);
    ambientIntensity = 1.0f;
}

namespace {
struct QualityState {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int level = 2;
    float lodBias = 1.5f;
    float renderScale = 1.0f;
    bool software = false;
};
QualityState& Q() {
    static QualityState q;
    return q;
}
// The table fits exactly three levels. In software, level 1 of 3 gives 0.5, while with four names
// every level gives 0.5.
float DefaultRenderScale(int level, size_t levels, bool software) {
    if (!software) return 1.0f;
    if (levels != 3) return 0.5f;
    static const float scale[] = {0.4f, 0.5f, 0.7f};
    return scale[level];
}
float DefaultLodBias(int level, size_t levels) {
    if (levels != 3) return 1.0f;
    static const float bias[] = {0.7f, 1.0f, 1.5f};
    return bias[level];
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    return Q().names;
}

void QualitySettings::SetNames(std::vector<std::string> levelNames) {
    // One entry must remain, or the clamp below would get an upper bound of -1. With level 2 and
    // two new names, the level drops to 1.
    if (levelNames.empty()) levelNames.push_back("Default");
    Q().names = std::move(levelNames);
    Q().level = Mathf::Clamp(Q().level, 0, static_cast<int>(Q().names.size()) - 1);
}

int QualitySettings::GetQualityLevel() {
    return Q().level;
}

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    Q().level = Mathf::Clamp(level, 0, static_cast<int>(Q().names.size()) - 1);
    Q().lodBias = DefaultLodBias(Q().level, Q().names.size());
    Q().renderScale = DefaultRenderScale(Q().level, Q().names.size(), Q().software);
}

float QualitySettings::lodBias() {
    return Q().lodBias;
}
void QualitySettings::SetLodBias(float bias) {
    Q().lodBias = bias > 0.0f ? bias : 0.01f;
}

float QualitySettings::renderScale() {
    return Q().renderScale;
}
void QualitySettings::SetRenderScale(float scale) {
    // Non-finite scales, negative infinity included, become 1 instead of being clamped; 0.1
    // becomes 0.25.
    Q().renderScale = std::isfinite(scale) ? Mathf::Clamp(scale, 0.25f, 1.0f) : 1.0f;
}

void QualitySettings::SetSoftwareRenderer(bool software) {
    Q().software = software;
    Q().renderScale = DefaultRenderScale(Q().level, Q().names.size(), software);
}
bool QualitySettings::softwareRenderer() {
    return Q().software;
}

}  // namespace engine
