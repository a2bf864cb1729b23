// The rendering model: camera conversions, the main camera, materials, meshes, textures and PNG,
// render settings and the quality optimiser.
#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/graphics_optimizer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/render_model.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "tests/engine/media_scene.h"

namespace engine {
namespace {

// Builds small scenes of real components, changes them and compares the results with values worked
// out by hand. The fixture tests create their objects in the running scene from MediaScene, mostly
// through MakeCamera, while the mesh and texture tests need no scene and use plain TEST. Positions
// go through ExpectNear because they come out of float matrix work; colours are compared exactly.
// Render settings, the quality level and the active render texture are static state that outlives
// an object, so tests that change them depend on a reset or put a value back at the end.
class RenderModelTest : public testing::MediaScene {
protected:
    // The camera comes back untagged and enabled, with every other setting at its default, so a
    // test must set whatever its expected numbers depend on.
    Camera* MakeCamera(const char* name, Vector3 pos, Vector3 euler) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

// The tolerance is absolute and applies to each axis alone. The default suits pixels as well as
// metres, since floats near 800 are about 0.00006 apart. A failure is reported at a line in here,
// which is why looping callers add a SCOPED_TRACE.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(RenderModelTest, WorldToScreenAndViewportPoints) {
    // 800 x 600 screen; a 90 degree vertical view, so at 10 m the view is 20 m tall and 26.67 m wide.
    struct Case {
        const char* name;
        bool ortho;
        Rect viewport;
        Vector3 cameraPos, cameraEuler, world;
        Vector3 screen;  // expected
    };
    // Half of 90 degrees has a tangent of 1, so the half height equals the depth of 10 m, and the
    // 800:600 aspect widens it to 13.33 m.
    const float halfW = 10.0f * 800.0f / 600.0f;
    // Screen x and y are pixels from the bottom left and z is metres along the view axis. Turned
    // 90 degrees right, the camera looks along +X with +Z on its left, so z = 13.33 lands on x =
    // 0. The left half viewport is 400 pixels wide, so its centre is 200. The orthographic view
    // has a half height of 5 and a half width of 6.67, so x = 2.5 gives 400 + 400 * 2.5 / 6.67 =
    // 550.
    const Case cases[] = {
        {"straight ahead is the centre",
         false,
         {0, 0, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 10},
         {400, 300, 10}},
        {"top edge", false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 10, 10}, {400, 600, 10}},
        {"right edge", false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {halfW, 0, 10}, {800, 300, 10}},
        {"bottom-left corner", false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {-halfW, -10, 10}, {0, 0, 10}},
        {"behind the camera: negative depth",
         false,
         {0, 0, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, -5},
         {400, 300, -5}},
        {"moved and turned 90 degrees right",
         false,
         {0, 0, 1, 1},
         {5, 2, 0},
         {0, 90, 0},
         {15, 2, 0},
         {400, 300, 10}},
        {"turned right: a point to its left",
         false,
         {0, 0, 1, 1},
         {0, 0, 0},
         {0, 90, 0},
         {10, 0, halfW},
         {0, 300, 10}},
        {"left half viewport", false, {0, 0, 0.5f, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {200, 300, 10}},
        {"orthographic ignores depth",
         true,
         {0, 0, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {2.5f, 5, 30},
         {550, 600, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera("Cam", c.cameraPos, c.cameraEuler);
        cam->fieldOfView = 90.0f;
        cam->orthographic = c.ortho;
        cam->orthographicSize = 5.0f;
        cam->rect = c.viewport;
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        // Back from the screen point at that depth to the same world point.
        if (c.screen.z > 0) ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        // The projection matrix the renderer uses agrees with the conversions.
        Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(c.world, 1.0f);
        // For a perspective matrix w is the view depth, and for an orthographic one it is 1, so
        // just the case behind the camera, with w = -5, skips this check.
        if (clip.w > 0) {
            Vector3 viewport = cam->WorldToViewportPoint(c.world);
            // Clip space after the divide runs from -1 to 1 and viewport space from 0 to 1: the
            // right edge has viewport x = 1, which maps to 1, and the centre 0.5 maps to 0.
            // Viewport coordinates are relative to the camera's own rect, so this also holds for
            // the half-width view.
            EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, 1e-3f);
            EXPECT_NEAR(clip.y / clip.w, viewport.y * 2 - 1, 1e-3f);
        }
        // The next case makes its own camera, so this one is destroyed and a frame is run first.
        Destroy(cam->gameObject());
        Frame();
    }
}

TEST_F(RenderModelTest, ViewportAndScreenRaysStartOnTheNearPlane) {
    Camera* cam = MakeCamera("Cam", {0, 1, -10}, {0, 0, 0});
    cam->nearClipPlane = 0.5f;
    // The centre of the view: the point a look ray starts from in front of the camera.
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 0.0f}), {0, 1, -10});
    // The z of 0 is not taken as a depth here: the ray starts on the near plane, at -10 + 0.5 =
    // -9.5, while ViewportToWorldPoint above takes z = 0 literally and returns the camera
    // position.
    Ray r = cam->ScreenPointToRay({400, 300, 0});
    ExpectNear(r.origin, {0, 1, -9.5f});
    ExpectNear(r.direction, {0, 0, 1});
    // A corner ray leans away from the view axis, so its origin is more than 0.5 m from the camera
    // in a straight line. Its depth is still 0.5, because depth is measured along the axis.
    Ray corner = cam->ViewportPointToRay({1, 1, 0});
    EXPECT_GT(corner.direction.x, 0.0f);
    EXPECT_GT(corner.direction.y, 0.0f);
    EXPECT_NEAR(vec3::Magnitude(corner.direction), 1.0f, 1e-5f);
    // Depth of the near-plane point is exactly the near distance.
    EXPECT_NEAR(cam->WorldToViewportPoint(corner.origin).z, 0.5f, 1e-4f);
}

TEST_F(RenderModelTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("Minimap", {0, 50, 0}, {90, 0, 0});
    // The higher depth goes to the camera made first, so the order expected below can't come from
    // creation order.
    a->depth = 5;
    EXPECT_EQ(Camera::main(), nullptr);  // untagged
    Camera* b = MakeCamera("Walk", {0, 1, 0}, {0, 0, 0});
    b->gameObject()->SetTag("MainCamera");
    b->depth = -1;
    EXPECT_EQ(Camera::main(), b);
    // Sorted by ascending depth: -1 comes before 5. The untagged camera is listed too, as the tag
    // matters just for main().
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
    // Enabled again first, so that the inactive object alone accounts for the missing main camera.
    b->SetEnabled(true);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderModelTest, RendererMaterialsAreCopiedOnFirstWrite) {
    auto paint = std::make_shared<Material>("TruckPaint");
    paint->SetColor(Color::red());
    GameObject* a = CreatePrimitive(PrimitiveType::Cube, "TruckA");
    GameObject* b = CreatePrimitive(PrimitiveType::Cube, "TruckB");
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    ra->SetSharedMaterial(paint);
    rb->SetSharedMaterial(paint);

    // The first material() call clones the shared material and puts the clone in this renderer's
    // slot, so later calls, and sharedMaterial() too, give the clone. Code that means to edit the
    // asset must go through the shared pointer instead.
    ra->material()->SetColor(Color::blue());
    ra->material()->SetFloat("_Glossiness", 0.8f);
    EXPECT_EQ(paint->color(), Color::red());
    EXPECT_EQ(rb->sharedMaterial(), paint);
    EXPECT_EQ(ra->sharedMaterial()->color(), Color::blue());
    EXPECT_EQ(ra->material()->name, "TruckPaint (Instance)");
    EXPECT_EQ(ra->material(), ra->material());  // one copy, not a copy per call
    EXPECT_FLOAT_EQ(ra->material()->GetFloat("_Glossiness"), 0.8f);
    // A property that was never set reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(ra->material()->GetFloat("_Missing"), 0.0f);

    // Editing the shared asset changes every renderer still using it.
    paint->SetColor(Color::green());
    EXPECT_EQ(rb->sharedMaterial()->color(), Color::green());
    // Both clones are taken after the paint turned green, so slot 0 must still be green once slot
    // 1 is black.
    rb->SetMaterials({paint->Clone(), paint->Clone()});
    EXPECT_EQ(rb->materialCount(), 2);
    rb->materials()[1]->SetColor(Color::black());
    EXPECT_EQ(rb->sharedMaterials()[0]->color(), Color::green());

    b->transform()->SetPosition({10, 0, 0});
    b->transform()->SetLocalScale({2, 1, 1});
    // Renderer bounds are in world space: the unit cube is stretched to 2 along x and moved to x =
    // 10.
    Bounds box = rb->bounds();
    ExpectNear(box.center, {10, 0, 0});
    ExpectNear(box.size(), {2, 1, 1});
}

TEST(PrimitiveMeshes, FacesPointOutwardAndBoundsMatchTheirSizes) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // Sizes are full extents, not radii or half extents. The plane and the quad are flat, so one
    // axis is exactly 0.
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<const Mesh> m = Mesh::Primitive(c.type);
        SCOPED_TRACE(m->name);
        // The loop below reads three indices at a time and would run past the end if some were
        // left over.
        ASSERT_EQ(m->triangles.size() % 3, 0u);
        // One index picks both a vertex and its normal, so the two arrays must have equal lengths.
        ASSERT_EQ(m->normals.size(), m->vertices.size());
        ExpectNear(m->bounds().size(), c.size);
        ExpectNear(m->bounds().center, {0, 0, 0});
        // Clockwise seen from the front: the cross product of the edges points along the normals.
        for (size_t i = 0; i < m->triangles.size(); i += 3) {
            const Vector3 &a = m->vertices[m->triangles[i]], &b = m->vertices[m->triangles[i + 1]],
                          &cc = m->vertices[m->triangles[i + 2]];
            // Normals can differ across a curved triangle, so the sum of the three stands for its
            // outward direction; its length doesn't matter for the sign test.
            Vector3 n = m->normals[m->triangles[i]] + m->normals[m->triangles[i + 1]] +
                        m->normals[m->triangles[i + 2]];
            // For corners (0,0,0), (0,1,0), (1,1,0) the cross product is (0,0,-1), which agrees
            // with a normal facing -Z. Swapping two corners flips the sign. A triangle with no
            // area gives 0 and fails as well.
            ASSERT_GT(glm::dot(glm::cross(b - a, cc - a), n), 0.0f) << "triangle " << i / 3;
        }
    }
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Quad)->normals[0], Vector3(0, 0, -1));
    // This compares pointers, not contents: both calls must hand out the same shared mesh.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube));
}

TEST(Textures, PngRoundTripKeepsPixelsAndOrientation) {
    // Row 0 is the bottom one, whereas PNG stores the top row first. The differing corners and
    // unequal sides make a flipped or transposed image show up.
    Texture2D t(3, 2);
    t.SetPixel(0, 0, Color::red());   // bottom-left
    t.SetPixel(2, 1, Color::blue());  // top-right
    t.SetPixel(1, 1, Color(0, 1, 0, 0.5f));
    std::vector<uint8_t> png = t.EncodeToPNG();
    // Fatal on failure, because the signature check below reads the first four bytes.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 4),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));

    // Starts at another size, so the 3 x 2 below has to come from the decoded image.
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixels32(), t.GetPixels32());
    EXPECT_EQ(Color32::From(back.GetPixel(0, 0)), (Color32{255, 0, 0, 255}));

    LogCapture log;
    EXPECT_FALSE(back.LoadImage({1, 2, 3}));
    EXPECT_EQ(back.width(), 3);  // unchanged
    // The array must hold exactly width * height pixels, here 6.
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(5)));
    // Out-of-range reads clamp, writes are ignored.
    t.SetPixel(-1, 99, Color::white());
    // Clamps to (0, 0), the red corner. The expected colour makes the same trip through 8 bits per
    // channel as the stored pixel.
    EXPECT_EQ(t.GetPixel(-4, -4), Color32::From(Color::red()).ToColor());
}

TEST_F(RenderModelTest, HeadlessCubemapCaptureAndFaceExport) {
    Camera* cam = MakeCamera("Panorama", {0, 2, 0}, {0, 0, 0});
    cam->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1.0f);
    Cubemap cube(4);
    // Bit n of the mask selects face n, so 1 << 2 draws just PositiveY.
    ASSERT_TRUE(cam->RenderToCubemap(cube, 1 << 2));  // +Y only
    EXPECT_EQ(cube.GetPixels(CubemapFace::PositiveY)[0], Color32::From(cam->backgroundColor));
    // A face left out of the mask keeps its initial pixels, whose alpha is 0, while the drawn face
    // has the opaque background.
    EXPECT_EQ(cube.GetPixels(CubemapFace::NegativeX)[0].a, 0);

    // The export path: blit a face into a render texture, read it back, encode it.
    auto rt = std::make_shared<RenderTexture>(4, 4);
    Graphics::Blit(cube, CubemapFace::PositiveY, *rt);
    // ReadPixels takes its source from the active render texture, so this must come before it. The
    // setting is static and is cleared afterwards so that it doesn't reach later code.
    RenderTexture::SetActive(rt);
    Texture2D face(4, 4, TextureFormat::ARGB32);
    face.ReadPixels(Rect{0, 0, 4, 4}, 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(face.GetPixels32(), cube.GetPixels(CubemapFace::PositiveY));
    EXPECT_FALSE(face.EncodeToPNG().empty());
    EXPECT_EQ(cube.CopyFace(CubemapFace::PositiveY)->GetPixels32(), face.GetPixels32());
}

TEST_F(RenderModelTest, RenderFrameListsWhatIsSwitchedOn) {
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0});
    GameObject* lamp = GameObject::Create("StreetLight");
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    GameObject* sun = GameObject::Create("Sun");
    // A light with zero intensity is left out of the frame although its component is enabled.
    sun->AddComponent<Light>()->intensity = 0.0f;
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    GameObject* off = CreatePrimitive(PrimitiveType::Sphere);
    off->GetComponent<MeshRenderer>()->SetEnabled(false);
    // The frame is a snapshot of raw pointers: later changes to the scene need a new collection,
    // as at the end of this test, and it must not be used after its objects are gone.
    RenderFrame f = CollectRenderFrame();
    EXPECT_EQ(f.cameras, (std::vector<Camera*>{cam}));
    EXPECT_EQ(f.lights, (std::vector<Light*>{light}));
    EXPECT_EQ(f.renderers, (std::vector<MeshRenderer*>{cube->GetComponent<MeshRenderer>()}));
    lamp->SetActive(false);
    EXPECT_TRUE(CollectRenderFrame().lights.empty());
}

TEST_F(RenderModelTest, RenderSettingsReturnToDefaultsWhenASceneUnloads) {
    engine.RegisterScene(1, "Snow", [] {
        RenderSettings::fog = true;
        RenderSettings::fogDensity = 0.05f;
        RenderSettings::skybox->SetFloat("_Blend", 0.7f);
    });
    engine.RegisterScene(2, "Plain", [] {});
    // Scene 1 writes through this pointer while it loads, so a null skybox has to stop the test
    // here.
    ASSERT_NE(RenderSettings::skybox, nullptr);
    engine.LoadSceneImmediate(1);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::skybox->GetFloat("_Blend"), 0.7f);
    // This scene's setup does nothing, so the defaults checked next must come from unloading the
    // previous one.
    engine.LoadSceneImmediate(2);
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
    EXPECT_FLOAT_EQ(RenderSettings::skybox->GetFloat("_Blend"), 0.0f);
}

TEST_F(RenderModelTest, QualityLevelsAndTheOptimiserMinimums) {
    // Levels are clamped to the valid indices, 0 to 2 for three names, so 7 becomes 2 and -1
    // becomes 0.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::names().size(), 3u);

    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0});
    cam->farClipPlane = 300.0f;
    QualitySettings::SetLodBias(1.0f);
    EXPECT_FLOAT_EQ(EffectiveFarClipPlane(*cam), 300.0f);  // no optimiser: the camera's own
    auto* opt = GameObject::Create("Optimiser")->AddComponent<GraphicsOptimizer>();
    opt->minimumFarClipDistance = 80.0f;
    opt->minimumLodBias = 0.2f;
    struct Case {
        float load, far, lod;
    };
    // Load blends linearly from the current setting to the minimum and is clamped at 1. At 0.5 the
    // distance is 300 - 0.5 * (300 - 80) = 190 and the LOD bias is 1 - 0.5 * (1 - 0.2) = 0.6; at 3
    // both stay at their minimums.
    const Case cases[] = {
        {0.0f, 300.0f, 1.0f}, {0.5f, 190.0f, 0.6f}, {1.0f, 80.0f, 0.2f}, {3.0f, 80.0f, 0.2f}};
    for (const Case& c : cases) {
        opt->load = c.load;
        EXPECT_NEAR(EffectiveFarClipPlane(*cam), c.far, 1e-3f);
        EXPECT_NEAR(EffectiveLodBias(), c.lod, 1e-4f);
    }
    // A camera already nearer than the minimum is never pushed further out.
    cam->farClipPlane = 50.0f;
    // The load is still 3 from the last case, so the optimiser is at full strength, yet 50 is not
    // raised to 80.
    EXPECT_FLOAT_EQ(EffectiveFarClipPlane(*cam), 50.0f);
    // The level is global and would otherwise stay at 0 for whatever runs next in this process.
    QualitySettings::SetQualityLevel(2);
}

}  // namespace
}  // namespace engine
