/*
 * Draws a frame's list of meshes, lights, sky and debug lines with OpenGL, once for each camera.
 * Render orders the cameras and binds their targets; RenderCamera then culls the meshes, sorts
 * them, picks the lamps, fills one instance buffer and draws runs of equal mesh and texture, with
 * DrawSky between the opaque and the transparent ones. Meshes live in one slot table, the built-in
 * shapes first and uploaded ones after them. The lists of visible meshes and instances are members
 * refilled for each camera and run in parallel, so their order is fixed once instances are
 * written. The GL context must be current for all of it, the constructor and destructor included.
 */
#include "platform/window/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/debug.h"
#include "platform/window/gl_util.h"
#include "platform/window/primitive_meshes.h"

namespace platform {

namespace {

// Attributes 0 to 2 advance per vertex, 3 to 11 per instance; the numbers must agree with Upload
// and RenderCamera. iParams packs the texture scale, the unlit flag and the lamp mask. The mask
// travels as a float, and 0.5 is added before the cast so that it can't be truncated to the number
// below; eight lamps need at most 255, which a float holds exactly.
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iNormal0;
layout(location = 8) in vec4 iNormal1;
layout(location = 9) in vec4 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iParams;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out float vUnlit;
flat out int vLightMask;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal;
    vUv = aUv * iParams.xy;
    vColor = iColor;
    vUnlit = iParams.z;
    vLightMask = int(iParams.w + 0.5);
    gl_Position = uViewProj * world;
}
)";

// Written for software rasterisers as much as for GPUs: Mesa's llvmpipe runs this for every pixel on
// the CPU. A lamp costs no square root and no branch on its kind: its falloff reaches zero at its
// range (1 / range squared comes in), its direction is scaled by one inverse square root, and a point
// light goes through the spot term with a cone that lets every direction pass. Lamps that cannot reach
// the object are skipped by its mask, the same for all of its pixels; pixels out of a lamp's range skip
// it by blocks.
const char* kMeshFs = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in float vUnlit;
flat in int vLightMask;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPos[8];    // position, 1 / range squared
uniform vec4 uLightColor[8];  // colour * intensity, 1 for a spot
uniform vec4 uLightSpot[8];   // direction, cosine where the cone's edge starts fading
uniform float uLightEdge[8];  // 1 / width of the fading edge in cosine (point lights: no edge)
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;      // start, end, density
void main() {
    vec4 base = texture(uTex, vUv) * vColor;
    if (vUnlit > 0.5) { fragColor = base; return; }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPos - vWorld);
    vec3 sunL = -uSunDir;
    float highlight = pow(max(dot(n, normalize(sunL + toEye)), 0.0), 32.0) * 0.25 * step(0.0, dot(n, sunL));
    vec3 light = uAmbient + uSunColor * max(dot(n, sunL), 0.0);
    vec3 specular = uSunColor * highlight;
    for (int i = 0; i < uLightCount; ++i) {
        if (((vLightMask >> i) & 1) == 0) continue;
        vec3 L = uLightPos[i].xyz - vWorld;
        float d2 = dot(L, L);
        float att = 1.0 - d2 * uLightPos[i].w;
        // Most pixels are out of reach of most lamps: a block of pixels all out of reach skips the rest.
        if (att <= 0.0) continue;
        att *= att;
        L *= inversesqrt(max(d2, 1e-8));
        // A point light's cone lets every direction through; a spot's fades over its edge.
        att *= clamp((dot(-L, uLightSpot[i].xyz) - uLightSpot[i].w) * uLightEdge[i], 0.0, 1.0);
        light += uLightColor[i].rgb * (max(dot(n, L), 0.0) * att);
    }
    vec3 color = base.rgb * light + specular;
    if (uFogMode != 0) {
        float dist = length(uCameraPos - vWorld);
        float f = 1.0;
        if (uFogMode == 1) f = clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 1e-3), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFogParams.z * dist);
        else { float e = uFogParams.z * dist; f = exp(-e * e); }
        color = mix(uFogColor, color, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// The sky's colour depends only on how high the view ray points. The ray's direction is affine in
// screen position, so it is worked out for the three corners of the screen-covering triangle and
// interpolated; a pixel only normalises its height and blends.
const char* kSkyVs = R"(#version 330 core
uniform vec3 uCornerDir[3];
out vec3 vDir;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vDir = uCornerDir[gl_VertexID];
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Above the horizon the colour reaches the full zenith colour at up = 0.45, about 27 degrees;
// below it, half the zenith colour at up = -0.3. At up = 0 both branches give the horizon colour,
// so no edge shows.
const char* kSkyFs = R"(#version 330 core
in vec3 vDir;
out vec4 fragColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
void main() {
    float up = vDir.y * inversesqrt(dot(vDir, vDir));
    vec3 c = up >= 0.0 ? mix(uHorizon, uZenith, smoothstep(0.0, 0.45, up))
                       : mix(uHorizon, uZenith * 0.5, smoothstep(0.0, 0.3, -up));
    fragColor = vec4(c, 1.0);
}
)";

// A vertex is seven floats, position then colour, as the constructor lays out lineVao_ and
// DrawDebugLines fills it.
const char* kLineVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() { vColor = aColor; gl_Position = uViewProj * vec4(aPos, 1.0); }
)";

const char* kLineFs = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A point p is on the inner side when dot(n, p) + d >= 0. With n at unit length that sum is the
// distance in metres, which the sphere test in RenderCamera depends on.
struct Plane {
    glm::vec3 n;
    float d;
};

// The six planes of a view-projection matrix, normals pointing inward.
std::array<Plane, 6> FrustumPlanes(const glm::mat4& m) {
    std::array<Plane, 6> p;
    // glm indexes by column first, so a row is gathered across the four columns. A point is inside
    // when -w <= x <= w, and the same for y and z, which gives row 3 plus or minus each of the
    // other rows. The near plane as r3 + r2 holds only for depth from -1 to 1, the range
    // ProjectionMatrix produces.
    glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    glm::vec4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        float len = glm::length(glm::vec3(planes[i]));
        // A degenerate matrix can give a plane with no direction; dividing by 1 then keeps NaN out
        // of the culling test.
        if (len < 1e-12f) len = 1;
        p[static_cast<size_t>(i)] = {glm::vec3(planes[i]) / len, planes[i].w / len};
    }
    return p;
}

}  // namespace

// The camera's placement in the world, inverted. Only position and rotation go in, so distances in
// view space stay in metres.
engine::Matrix4x4 ViewMatrix(const CameraView& camera) {
    glm::mat4 world = glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(camera.rotation);
    return glm::inverse(world);
}

engine::Matrix4x4 ProjectionMatrix(const CameraView& camera, float aspect) {
    // The clip planes are kept positive and apart, since equal ones would divide by zero in the
    // projection.
    float nearClip = std::max(camera.nearClip, 0.001f);
    float farClip = std::max(camera.farClip, nearClip + 0.01f);
    if (camera.orthographic) {
        // orthographicSize is half the visible height: a size of 5 at aspect 2 shows 10 m by 20 m.
        float h = camera.orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    // The field of view is vertical. It stays short of 0 and 180 degrees, where the projection's
    // tangent is zero or unbounded.
    float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearClip, farClip);
}

SceneRenderer::SceneRenderer(TextureStore& textures) : textures_(textures) {
    meshProgram_ = BuildProgram("mesh", kMeshVs, kMeshFs);
    skyProgram_ = BuildProgram("sky", kSkyVs, kSkyFs);
    lineProgram_ = BuildProgram("lines", kLineVs, kLineFs);
    // Uniform locations are looked up once here. The list fills u_ by position, so its order has
    // to match the order of the fields.
    if (meshProgram_) {
        auto loc = [&](const char* n) { return glGetUniformLocation(meshProgram_, n); };
        u_ = {loc("uViewProj"),   loc("uCameraPos"), loc("uSunDir"),     loc("uSunColor"),  loc("uAmbient"),
              loc("uLightCount"), loc("uLightPos"),  loc("uLightColor"), loc("uLightSpot"), loc("uFogMode"),
              loc("uFogColor"),   loc("uFogParams"), loc("uTex"),        loc("uLightEdge")};
    }
    if (skyProgram_) {
        sky_ = {glGetUniformLocation(skyProgram_, "uCornerDir"), glGetUniformLocation(skyProgram_, "uZenith"),
                glGetUniformLocation(skyProgram_, "uHorizon")};
    }
    if (lineProgram_) lineViewProj_ = glGetUniformLocation(lineProgram_, "uViewProj");

    glGenBuffers(1, &instanceVbo_);
    meshes_.resize(kBuiltinMeshes);
    // Detail levels of a shape sit side by side: with two levels, slot 5 is shape 2 at detail 1.
    // SlotOf and the choice of detail in RenderCamera rely on this layout.
    for (size_t i = 0; i < kBuiltinMeshes; ++i)
        Upload(meshes_[i], BuildPrimitive(static_cast<PrimitiveMesh>(i / kPrimitiveDetailLevels),
                                          static_cast<int>(i % kPrimitiveDetailLevels)));
    // The sky's vertices come from gl_VertexID alone, but a core profile still needs a vertex
    // array bound to draw, so this one stays empty.
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    FloatAttribute(0, 3, 7 * sizeof(float), 0);
    FloatAttribute(1, 4, 7 * sizeof(float), 3 * sizeof(float));
    glBindVertexArray(0);
    CheckGl("SceneRenderer()");
}

// Creates the GL objects only for an empty slot; a slot in use keeps its objects and gets new
// contents, so replacing a mesh leaves its handle valid.
void SceneRenderer::Upload(GpuMesh& m, const MeshData& data) {
    if (m.vao == 0) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
    }
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    m.radius = data.boundingRadius;
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so this must happen between
    // binding m.vao and unbinding it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    GLsizei stride = sizeof(MeshVertex);
    FloatAttribute(0, 3, stride, offsetof(MeshVertex, position));
    FloatAttribute(1, 3, stride, offsetof(MeshVertex, normal));
    FloatAttribute(2, 2, stride, offsetof(MeshVertex, uv));
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Instance attributes are only switched on here, stepping once per instance. Their pointers
    // are set in RenderCamera before each draw, because the offset depends on where the run
    // starts.
    for (GLuint a = 3; a <= 11; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

// Handles count from 1, so 0 can mean no mesh, and handle 1 is the first slot after the built-in
// ones. A replace handle that names no live mesh is treated as a new upload, so the caller must
// keep the returned handle and not assume it got the old one back.
MeshHandle SceneRenderer::UploadMesh(const MeshData& data, MeshHandle replace) {
    size_t slot = 0;
    if (replace != 0 && kBuiltinMeshes + replace - 1 < meshes_.size() &&
        meshes_[kBuiltinMeshes + replace - 1].vao) {
        slot = kBuiltinMeshes + replace - 1;
    } else {
        // Takes the first released slot before growing the table. A released handle number is
        // therefore given out again, and whoever still held it would draw the new mesh.
        slot = kBuiltinMeshes;
        while (slot < meshes_.size() && meshes_[slot].vao != 0) ++slot;
        if (slot == meshes_.size()) meshes_.emplace_back();
    }
    Upload(meshes_[slot], data);
    return static_cast<MeshHandle>(slot - kBuiltinMeshes + 1);
}

// Unknown, zero and already released handles are ignored. Handle 0 has to be tested for itself: it
// would work out to the last built-in slot and delete that shape.
void SceneRenderer::ReleaseMesh(MeshHandle handle) {
    size_t slot = kBuiltinMeshes + handle - 1;
    if (handle == 0 || slot >= meshes_.size() || meshes_[slot].vao == 0) return;
    GpuMesh& m = meshes_[slot];
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    // A vao of 0 marks the slot as free. The table is not shortened, since the other handles are
    // positions in it.
    m = GpuMesh{};
}

// An uploaded mesh takes precedence over the built-in shape named in the same draw. For a built-in
// shape the result is its full-detail slot, to which RenderCamera adds the detail. SIZE_MAX means
// there is nothing to draw.
size_t SceneRenderer::SlotOf(const MeshDraw& d) const {
    if (d.customMesh != 0) {
        size_t slot = kBuiltinMeshes + d.customMesh - 1;
        return slot < meshes_.size() && meshes_[slot].vao != 0 ? slot : SIZE_MAX;
    }
    if (d.mesh >= PrimitiveMesh::Count) return SIZE_MAX;
    return static_cast<size_t>(d.mesh) * kPrimitiveDetailLevels;
}

SceneRenderer::~SceneRenderer() {
    for (GpuMesh& m : meshes_) {
        // Released slots have no GL objects left.
        if (m.vao == 0) continue;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &lineVbo_);
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (skyProgram_) glDeleteProgram(skyProgram_);
    if (lineProgram_) glDeleteProgram(lineProgram_);
}

// Draws the cameras in order into their render textures or into screenTarget. A camera whose
// target isn't a render texture, or whose viewport rounds to no pixels, is skipped.
void SceneRenderer::Render(const SceneDrawList& scene, int screenWidth, int screenHeight, RenderStats& stats,
                           GLuint screenTarget) {
    // Pointers are sorted instead of the views themselves; they point into scene.cameras, which
    // stays unchanged during the call. The stable sort keeps cameras of equal depth in list order.
    std::vector<const CameraView*> cams;
    for (const CameraView& c : scene.cameras) cams.push_back(&c);
    // Render textures first, so a screen camera's UI (a minimap image) shows this frame's picture;
    // within each group, lower depth first.
    std::stable_sort(cams.begin(), cams.end(), [](const CameraView* a, const CameraView* b) {
        bool at = a->target != 0, bt = b->target != 0;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
    for (const CameraView* c : cams) {
        int w = screenWidth, h = screenHeight;
        GLuint fbo = screenTarget;
        if (c->target != 0) {
            if (!textures_.isRenderTexture(c->target)) {
                engine::Debug::LogOnce("camera.target", engine::LogLevel::Warning,
                                       "A camera's target is not a render texture; it is skipped");
                continue;
            }
            fbo = textures_.framebuffer(c->target);
            w = textures_.width(c->target);
            h = textures_.height(c->target);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        const engine::Rect& r = c->viewport;
        float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
        float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
        // The edges are rounded, not the sizes, so viewports that touch leave no gap and don't
        // overlap. At 101 pixels wide and split at 0.5, the left half covers 0 to 51 and the right
        // one starts at 51 and is 50 wide.
        int px = static_cast<int>(std::lround(x0 * static_cast<float>(w)));
        int py = static_cast<int>(std::lround(y0 * static_cast<float>(h)));
        int pw = static_cast<int>(std::lround(x1 * static_cast<float>(w))) - px;
        int ph = static_cast<int>(std::lround(y1 * static_cast<float>(h))) - py;
        if (pw <= 0 || ph <= 0) continue;
        RenderCamera(scene, *c, px, py, pw, ph, stats);
    }
    // The last camera may have left a render texture or a partial viewport active; whatever is
    // drawn next expects the whole screen.
    glBindFramebuffer(GL_FRAMEBUFFER, screenTarget);
    glViewport(0, 0, screenWidth, screenHeight);
}

// Draws one camera into the framebuffer that is bound on entry, so the caller binds it first, as
// Render and RenderCubeFaces do. The rectangle is in pixels of that framebuffer.
void SceneRenderer::RenderCamera(const SceneDrawList& scene, const CameraView& camera, int x, int y,
                                 int width, int height, RenderStats& stats) {
    if (!ok()) return;
    ++stats.camerasDrawn;
    glViewport(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera with a partial
    // viewport would wipe the pictures beside its own.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    glm::mat4 view = ViewMatrix(camera);
    glm::mat4 proj = ProjectionMatrix(camera, aspect);
    glm::mat4 viewProj = proj * view;

    // glClear leaves the depth buffer alone while depth writes are off, so they have to be on
    // first.
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        // A skybox camera clears colour too, because DrawSky draws nothing for an orthographic
        // camera and the background then shows.
        case ClearMode::Skybox:
        case ClearMode::SolidColor:
            glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::Nothing:
            break;
    }
    // ---- cull, pick a level of detail, sort ----
    const float cullDistance = camera.cullDistance > 0 ? camera.cullDistance : camera.farClip;
    const auto planes = FrustumPlanes(viewProj);
    // Pixels per metre at one metre away: how large an object of a given radius looks.
    const float pixelScale =
        camera.orthographic
            ? static_cast<float>(height) / (2 * std::max(camera.orthographicSize, 0.01f))
            : static_cast<float>(height) /
                  (2 * std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f));
    // Cleared, not freed, so the storage is reused by the next camera.
    visible_.clear();
    size_t opaqueCount = 0;
    for (uint32_t i = 0; i < scene.meshes.size(); ++i) {
        const MeshDraw& d = scene.meshes[i];
        const size_t slot = SlotOf(d);
        if (slot == SIZE_MAX) {
            engine::Debug::LogOnce("mesh.unknown", engine::LogLevel::Warning,
                                   "A mesh draw names no uploaded mesh; it is skipped");
            continue;
        }
        // The range test comes first because shifting a 32-bit value by a negative amount or by 32
        // or more is undefined. Draws rejected here don't count as culled.
        if (d.layer < 0 || d.layer > 31 || !(camera.cullingMask & (1u << static_cast<unsigned>(d.layer))))
            continue;
        glm::vec3 center(d.model[3]);
        // The columns' lengths are the scales along the object's axes. Taking the largest keeps
        // the sphere big enough under uneven scale: a cube scaled by (1, 3, 1) gets 0.866 * 3,
        // about 2.6.
        float scale = std::max({glm::length(glm::vec3(d.model[0])), glm::length(glm::vec3(d.model[1])),
                                glm::length(glm::vec3(d.model[2]))});
        float radius = meshes_[slot].radius * scale;
        float distance = glm::length(center - camera.position);
        // Measured to the sphere's nearest point, so a large object stays until all of it is
        // beyond the distance.
        bool visible = distance - radius <= cullDistance;
        // An object goes only when its whole sphere is behind one plane. A sphere near a corner of
        // the frustum can pass without being seen; that costs a draw but never loses an object
        // that is in view.
        for (size_t p = 0; visible && p < planes.size(); ++p)
            if (glm::dot(planes[p].n, center) + planes[p].d < -radius) visible = false;
        if (!visible) {
            ++stats.meshesCulled;
            continue;
        }
        // The object's approximate radius on screen. At height 1080 and a 60 degree field of view
        // pixelScale is about 935, so a sphere of radius 0.5 at 20 m comes to 23.4 pixels and is
        // drawn coarse, while at 19 m it is 24.6 and stays full.
        float pixels =
            camera.orthographic ? radius * pixelScale : radius * pixelScale / std::max(distance, 0.01f);
        // Only the built-in shapes have a coarse version.
        uint8_t detail = d.customMesh == 0 && pixels < 24.0f ? 1 : 0;
        // The coarse shape is in the slot right after the full one, so adding detail selects it.
        visible_.push_back({i, static_cast<uint32_t>(slot + detail), distance, radius});
        // This condition must stay the same as isOpaque below: the count is used as the position
        // where the partition splits the list.
        if (d.color.a >= 0.999f && !d.blended) ++opaqueCount;
    }
    // Opaque first, grouped by (mesh, detail, texture) and near to far inside a group so the depth
    // test rejects hidden pixels before they are shaded; then transparent ones far to near. Groups
    // themselves go nearest first, which matters when there are many of them: a level's merged
    // static batches are one mesh each.
    auto isOpaque = [&](const Visible& v) {
        const MeshDraw& d = scene.meshes[v.index];
        return d.color.a >= 0.999f && !d.blended;
    };
    std::stable_partition(visible_.begin(), visible_.end(), isOpaque);
    // Holds the distance of the closest opaque object for each slot; slots without one keep the
    // maximum.
    std::vector<float> groupNearest(meshes_.size() + kPrimitiveDetailLevels,
                                    std::numeric_limits<float>::max());
    for (size_t k = 0; k < opaqueCount; ++k)
        groupNearest[visible_[k].slot] = std::min(groupNearest[visible_[k].slot], visible_[k].distance);
    std::sort(visible_.begin(), visible_.begin() + static_cast<long>(opaqueCount),
              [&](const Visible& a, const Visible& b) {
                  const MeshDraw& A = scene.meshes[a.index];
                  const MeshDraw& B = scene.meshes[b.index];
                  // Slots at equal nearest distance are still separated by number. Without that,
                  // two groups could interleave and break into many short runs.
                  if (a.slot != b.slot) {
                      if (groupNearest[a.slot] != groupNearest[b.slot])
                          return groupNearest[a.slot] < groupNearest[b.slot];
                      return a.slot < b.slot;
                  }
                  if (A.texture != B.texture) return A.texture < B.texture;
                  return a.distance < b.distance;
              });
    // Blending needs strict far to near order, so transparent meshes aren't grouped; they share a
    // draw call only when neighbours happen to match.
    std::sort(visible_.begin() + static_cast<long>(opaqueCount), visible_.end(),
              [](const Visible& a, const Visible& b) { return a.distance > b.distance; });

    // ---- lights ----
    glUseProgram(meshProgram_);
    // glUniform calls write to the program in use, so they have to follow glUseProgram.
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(u_.cameraPos, camera.position.x, camera.position.y, camera.position.z);
    // One directional light is used, the brightest; at equal intensity the earlier in the list
    // wins.
    const LightDesc* sun = nullptr;
    std::vector<std::pair<float, const LightDesc*>> locals;
    for (const LightDesc& l : scene.lights) {
        if (l.kind == LightKind::Directional) {
            if (!sun || l.intensity > sun->intensity) sun = &l;
        } else if (l.intensity > 0 && l.range > 0) {
            // Distance from the camera to the near edge of the lamp's reach, negative when the
            // camera is inside it: a lamp 10 m away with range 12 gives -2. A lamp whose light
            // starts beyond the cull distance can't touch a visible object.
            float reach = glm::length(l.position - camera.position) - l.range;
            if (reach <= cullDistance) locals.emplace_back(reach, &l);
        }
    }
    if (sun) {
        glm::vec3 dir =
            glm::length(sun->direction) > 1e-6f ? glm::normalize(sun->direction) : glm::vec3(0, -1, 0);
        glUniform3f(u_.sunDir, dir.x, dir.y, dir.z);
        glUniform3f(u_.sunColor, sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                    sun->color.b * sun->intensity);
    } else {
        // A black sun adds nothing, and the shader needs no case for a missing one. The direction
        // stays at unit length so the shader's arithmetic holds.
        glUniform3f(u_.sunDir, 0, -1, 0);
        glUniform3f(u_.sunColor, 0, 0, 0);
    }
    glUniform3f(u_.ambient, scene.ambient.r, scene.ambient.g, scene.ambient.b);
    // The lamps are chosen once per camera, by reach, not per object. Only the first n need to be
    // in order, hence the partial sort.
    size_t n = std::min(locals.size(), static_cast<size_t>(kMaxPointLights));
    std::partial_sort(locals.begin(), locals.begin() + static_cast<long>(n), locals.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    // Zero-filled because the whole arrays are sent, also when fewer lamps are in use.
    float pos[kMaxPointLights * 4] = {}, col[kMaxPointLights * 4] = {}, spot[kMaxPointLights * 4] = {};
    float edge[kMaxPointLights] = {};
    float range[kMaxPointLights] = {};
    for (size_t i = 0; i < n; ++i) {
        const LightDesc& l = *locals[i].second;
        pos[i * 4 + 0] = l.position.x;
        pos[i * 4 + 1] = l.position.y;
        pos[i * 4 + 2] = l.position.z;
        range[i] = std::max(l.range, 1e-3f);
        // The shader computes (1 - d2 * this) squared. For range 10 this is 0.01, so at 5 m the
        // lamp gives 0.75 squared, about 0.56, and at 10 m exactly nothing.
        pos[i * 4 + 3] = 1.0f / (range[i] * range[i]);
        col[i * 4 + 0] = l.color.r * l.intensity;
        col[i * 4 + 1] = l.color.g * l.intensity;
        col[i * 4 + 2] = l.color.b * l.intensity;
        // Normalising a zero direction would give NaN, so such a lamp points along +Z.
        glm::vec3 d = glm::length(l.direction) > 1e-6f ? glm::normalize(l.direction) : glm::vec3(0, 0, 1);
        spot[i * 4 + 0] = d.x;
        spot[i * 4 + 1] = d.y;
        spot[i * 4 + 2] = d.z;
        if (l.kind == LightKind::Spot) {
            // Full light inside the inner quarter of the cone's edge band, none outside the cone.
            const float outer = std::cos(glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f));
            const float inner = outer + (1.0f - outer) * 0.25f;
            spot[i * 4 + 3] = outer;
            // The shader takes (cosine - outer) * edge, clamped to 0..1. For a spot angle of 60
            // degrees outer is 0.866, inner about 0.8995 and edge about 30, so light rises from 0
            // to 1 between those two cosines. The floor keeps the factor at 10000 or below for
            // very narrow cones.
            edge[i] = 1.0f / std::max(inner - outer, 1e-4f);
        } else {
            // A cone wider than every direction: the term is 1 for any cosine.
            spot[i * 4 + 3] = -2.0f;
            // Even the lowest cosine, -1, gives (-1 + 2) * 1 = 1.
            edge[i] = 1.0f;
        }
    }
    // Instance k belongs to visible mesh k, so visible_ must not be reordered from here on.
    instances_.resize(visible_.size());
    for (size_t k = 0; k < visible_.size(); ++k) {
        const MeshDraw& d = scene.meshes[visible_[k].index];
        Instance& in = instances_[k];
        std::memcpy(in.model, glm::value_ptr(d.model), sizeof(in.model));
        // The inverse transpose keeps normals perpendicular to their surface when the scale
        // differs between axes; the model matrix itself would tilt them. Their length may change,
        // and the fragment shader normalises them.
        glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(d.model)));
        // The three columns are padded to four floats, since they are read as vec4 attributes.
        for (int c = 0; c < 3; ++c) {
            in.normal[c * 4 + 0] = nm[c][0];
            in.normal[c * 4 + 1] = nm[c][1];
            in.normal[c * 4 + 2] = nm[c][2];
            in.normal[c * 4 + 3] = 0;
        }
        in.color[0] = d.color.r;
        in.color[1] = d.color.g;
        in.color[2] = d.color.b;
        in.color[3] = d.color.a;
        in.params[0] = d.textureScale.x;
        in.params[1] = d.textureScale.y;
        in.params[2] = d.unlit ? 1.0f : 0.0f;
        // Which of the chosen lamps can reach this object: the fragment shader skips the others, and
        // every pixel of one object agrees, so the skip costs the rasteriser nothing.
        int mask = 0;
        const glm::vec3 center(d.model[3]);
        for (size_t i = 0; i < n; ++i) {
            glm::vec3 lp(pos[i * 4 + 0], pos[i * 4 + 1], pos[i * 4 + 2]);
            // The lamp reaches the object when their two spheres overlap, compared squared to save
            // a root. With range 10 and radius 1, an object 10.5 m away passes, as 110.25 < 121.
            // Bit i stands for entry i of the lamp arrays.
            float reach = range[i] + visible_[k].radius;
            if (glm::dot(center - lp, center - lp) < reach * reach) mask |= 1 << i;
        }
        in.params[3] = static_cast<float>(mask);
    }
    if (!instances_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // Allocating without data first gives the buffer fresh storage, so the driver needn't wait
        // for earlier draws that still read the old contents. The second call then fills it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                        instances_.data());
    }

    // The shader loops over this many entries and doesn't read the zeros behind them.
    glUniform1i(u_.lightCount, static_cast<GLint>(n));
    glUniform4fv(u_.lightPos, kMaxPointLights, pos);
    glUniform4fv(u_.lightColor, kMaxPointLights, col);
    glUniform4fv(u_.lightSpot, kMaxPointLights, spot);
    glUniform1fv(u_.lightEdge, kMaxPointLights, edge);
    const FogDesc& fog = scene.fog;
    // The enum's numbers go straight to the shader, which reads 0 as no fog, 1 as linear between
    // start and end, 2 as exponential and anything else as exponential squared. Reordering the
    // enum would change the fog.
    glUniform1i(u_.fogMode, static_cast<GLint>(fog.mode));
    glUniform3f(u_.fogColor, fog.color.r, fog.color.g, fog.color.b);
    glUniform3f(u_.fogParams, fog.start, fog.end, fog.density);
    glUniform1i(u_.tex, 0);
    glActiveTexture(GL_TEXTURE0);

    // ---- draw, one instanced call per run of equal (mesh, texture) ----
    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at exactly the depth the buffer is cleared to, so the test has to accept
    // equal values.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The built-in meshes wind clockwise seen from outside, and an uploaded mesh has to do the
    // same or its outside is culled.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    size_t start = 0;
    bool skyDrawn = false;
    // Runs stop at opaqueCount, so start lands on it exactly once. With 5 visible meshes of which
    // 3 are opaque, the opaque runs end at 3, the sky is drawn, and the rest go from 3 to 5. The
    // sky comes before the exit test so that it is drawn even when no mesh is visible.
    while (true) {
        if (start == opaqueCount && !skyDrawn) {
            // The sky after the opaque meshes, at the far plane: only uncovered pixels are shaded.
            skyDrawn = true;
            DrawSky(scene, camera, viewProj, stats);
            // DrawSky may have switched to its own program.
            glUseProgram(meshProgram_);
        }
        if (start >= visible_.size()) break;
        const Visible& head = visible_[start];
        const MeshDraw& first = scene.meshes[head.index];
        size_t end = start + 1;
        // Keeps a run from crossing into the transparent part, which needs other blend and depth
        // settings.
        const size_t limit = start < opaqueCount ? opaqueCount : visible_.size();
        while (end < limit && visible_[end].slot == head.slot &&
               scene.meshes[visible_[end].index].texture == first.texture)
            ++end;
        // True for the first transparent run only, and the settings then last until the loop ends.
        // It has to come after DrawSky, which turns depth writes back on. Transparent meshes still
        // test depth but don't write it, so they can't hide one another.
        if (start == opaqueCount) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const GpuMesh& m = meshes_[head.slot];
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // A byte offset into the bound buffer, not an address. GL 3.3 can't start an instanced
        // draw at a later instance, so the pointers are moved to the run's first one instead.
        const char* base = reinterpret_cast<const char*>(start * sizeof(Instance));
        GLsizei stride = sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  base + offsetof(Instance, model) + c * 16);
        for (GLuint c = 0; c < 3; ++c)
            glVertexAttribPointer(7 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  base + offsetof(Instance, normal) + c * 16);
        glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Instance, color));
        glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Instance, params));
        // Holds for the whole run, since a run has one texture.
        glBindTexture(GL_TEXTURE_2D, textures_.texture(first.texture));
        // The plane and quad are seen from both sides (a road sign from behind).
        bool twoSided = first.customMesh == 0 && !first.singleSided &&
                        (first.mesh == PrimitiveMesh::Plane || first.mesh == PrimitiveMesh::Quad);
        if (twoSided) glDisable(GL_CULL_FACE);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - start));
        if (twoSided) glEnable(GL_CULL_FACE);
        ++stats.drawCalls;
        stats.meshesDrawn += static_cast<int>(end - start);
        start = end;
    }
    // Leaves depth writes on and blending, culling and the scissor off, so that later drawing
    // isn't cut to this camera's rectangle.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    CheckGl("SceneRenderer::RenderCamera");
}

void SceneRenderer::DrawSky(const SceneDrawList& scene, const CameraView& camera, const glm::mat4& viewProj,
                            RenderStats& stats) {
    // An orthographic camera's rays are all parallel, so the sky would be one flat colour.
    // Returning here leaves the GL state untouched.
    if (camera.clear != ClearMode::Skybox || camera.orthographic) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The covering triangle's winding then doesn't matter.
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram_);
    glm::mat4 inv = glm::inverse(viewProj);
    // These corners must match the positions kSkyVs makes from gl_VertexID, in the same order. The
    // triangle reaches to 3 so that it covers the whole square from -1 to 1.
    const glm::vec2 corners[3] = {{-1, -1}, {3, -1}, {-1, 3}};
    float dirs[9];
    for (int i = 0; i < 3; ++i) {
        // A corner is carried back to world space on the near and far planes, and the difference
        // is the ray through it. Both points need the division by w, as the inverse of a
        // perspective matrix doesn't return w = 1.
        glm::vec4 nearP = inv * glm::vec4(corners[i], -1.0f, 1.0f);
        glm::vec4 farP = inv * glm::vec4(corners[i], 1.0f, 1.0f);
        glm::vec3 d = glm::vec3(farP) / farP.w - glm::vec3(nearP) / nearP.w;
        dirs[i * 3 + 0] = d.x;
        dirs[i * 3 + 1] = d.y;
        dirs[i * 3 + 2] = d.z;
    }
    glUniform3fv(sky_.cornerDir, 3, dirs);
    const glm::vec3 first(scene.sky.first.r, scene.sky.first.g, scene.sky.first.b);
    const glm::vec3 second(scene.sky.second.r, scene.sky.second.g, scene.sky.second.b);
    const glm::vec3 zenith = glm::mix(first, second, std::clamp(scene.sky.blend, 0.0f, 1.0f));
    // The horizon is the zenith colour moved 35 % towards white: (0.2, 0.4, 0.8) becomes (0.48,
    // 0.61, 0.87).
    const glm::vec3 horizon = glm::mix(zenith, glm::vec3(1.0f), 0.35f);
    glUniform3f(sky_.zenith, zenith.x, zenith.y, zenith.z);
    glUniform3f(sky_.horizon, horizon.x, horizon.y, horizon.z);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    // Restores what the mesh loop in RenderCamera set up before the call; blending was off there
    // already.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Draws into the framebuffer and viewport bound at the call. The aspect has to be that of the
// viewport, or the lines won't lie on the meshes RenderCamera drew.
void SceneRenderer::DrawDebugLines(const std::vector<DebugLine>& lines, const CameraView& camera,
                                   float aspect, RenderStats& stats) {
    if (lines.empty() || !lineProgram_) return;
    std::vector<float> v;
    // Two ends of seven floats each per line, matching the layout of lineVao_.
    v.reserve(lines.size() * 14);
    for (const DebugLine& l : lines) {
        for (const engine::Vector3& p : {l.from, l.to}) {
            v.insert(v.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
        }
    }
    glm::mat4 viewProj = ProjectionMatrix(camera, aspect) * ViewMatrix(camera);
    glUseProgram(lineProgram_);
    glUniformMatrix4fv(lineViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                 GL_STREAM_DRAW);
    // Wireframes show through walls: the point is to see the shapes, not to hide them.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth testing stays off afterwards; RenderCamera switches it on for itself.
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size() * 2));
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    ++stats.drawCalls;
}

// Renders the scene six times from one point and reads each picture back to the CPU, in the order
// +X, -X, +Y, -Y, +Z, -Z. If the render texture can't be created, six empty images come back.
std::array<RgbaImage, 6> SceneRenderer::RenderCubeFaces(const SceneDrawList& scene,
                                                        const engine::Vector3& position, int faceSize,
                                                        float nearClip, float farClip) {
    std::array<RgbaImage, 6> faces;
    TextureId rt = textures_.CreateRenderTexture(faceSize, faceSize);
    if (rt == 0) return faces;
    struct Dir {
        glm::vec3 forward, up;
    };
    // The faces that look straight up and down take their up vector from Z, because an up vector
    // parallel to the view direction defines no rotation.
    const Dir dirs[6] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, -1}},
                         {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
    // Local counters, so these passes don't show in the frame's statistics.
    RenderStats stats;
    for (int i = 0; i < 6; ++i) {
        CameraView cam;
        cam.position = position;
        cam.rotation = engine::quat::LookRotation(dirs[i].forward, dirs[i].up);
        // 90 degrees on a square picture makes neighbouring faces meet at their edges without gap
        // or overlap.
        cam.fieldOfView = 90;
        cam.nearClip = nearClip;
        cam.farClip = farClip;
        // RenderCamera doesn't bind a target itself, so it is bound anew for each face.
        glBindFramebuffer(GL_FRAMEBUFFER, textures_.framebuffer(rt));
        RenderCamera(scene, cam, 0, 0, faceSize, faceSize, stats);
        // One render texture serves all six faces, so a face must be read back before the next one
        // overwrites it.
        faces[static_cast<size_t>(i)] = textures_.ReadBack(rt);
    }
    // The default framebuffer is bound before the texture is released, so the released target
    // isn't left bound. A caller drawing to another target has to bind it again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    textures_.Release(rt);
    return faces;
}

}  // namespace platform
