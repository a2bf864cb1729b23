// Static batching keeps the picture: a town of boxes in six colours under a sun and lit lamps is
// drawn once with its boxes merged and once without, and the two renders must match within a small
// tolerance while the merged one draws far fewer meshes. Skips without a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/media/media_modules.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/static_batching.h"
#include "platform/window/engine_bridge.h"
#include "window_test_support.h"

namespace platform {
namespace {

using namespace engine;

// Builds the same town twice from the same arithmetic, so the only intended difference between the
// two renders is whether the boxes were combined. Render gives each run its own engine, draws two
// frames into the fixture's shared window and returns the pixels with the draw statistics and
// batch count. The test first checks that merging happened and cut the mesh count, then compares
// the two images pixel by pixel.
class BatchedRender : public HiddenWindowTest {
protected:
    struct Shot {
        RgbaImage image;
        RenderStats stats;
        int batches = 0;
    };
    // 400 boxes on a 160 m field, six lamps among them, a camera over it all.
    static int BuildTown(bool batch) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 40, -96});
        cam->transform()->LookAt({0, 0, 16});
        cam->AddComponent<Camera>();
        GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
        const Color colours[] = {{0.75f, 0.62f, 0.5f, 1}, {0.6f, 0.6f, 0.62f, 1}, {0.45f, 0.35f, 0.3f, 1},
                                 {0.8f, 0.78f, 0.7f, 1},  {0.3f, 0.4f, 0.5f, 1},  {0.7f, 0.3f, 0.25f, 1}};
        std::vector<GameObject*> boxes;
        for (int i = 0; i < 400; ++i) {
            // The multiplication wraps in unsigned arithmetic, so each index gives the same
            // scattered value in both runs. Index 1 gives a box 2 high, about 2.8 wide, turned 45
            // degrees, in the second colour.
            const unsigned h = static_cast<unsigned>(i) * 2654435761u;
            const float height = 1.0f + static_cast<float>((h >> 8) % 12);
            // Widths run from 2.4 to about 5.57. Even turned 45 degrees the widest box spans about
            // 7.9, less than the 8 between grid centres, so neighbours never overlap.
            const float w = 8.0f * (0.3f + 0.4f * static_cast<float>(h % 97) / 97.0f);
            GameObject* b = CreatePrimitive(PrimitiveType::Cube, "Box");
            b->transform()->SetPosition({-76.0f + 8.0f * static_cast<float>(i % 20), height * 0.5f,
                                         -76.0f + 8.0f * static_cast<float>(i / 20)});
            b->transform()->SetEulerAngles({0, static_cast<float>((h >> 4) % 4) * 15.0f, 0});
            b->transform()->SetLocalScale({w, height, w});
            b->GetComponent<MeshRenderer>()->material()->SetColor(colours[(h >> 12) % 6]);
            boxes.push_back(b);
        }
        for (int i = 0; i < 6; ++i) {
            GameObject* lamp = GameObject::Create("Lamp");
            lamp->transform()->SetPosition(
                {-50.0f + 20.0f * static_cast<float>(i), 5.0f, 12.0f * static_cast<float>(i % 3)});
            auto* l = lamp->AddComponent<Light>();
            l->type = LightType::Point;
            l->range = 25.0f;
            l->intensity = 2.0f;
            l->color = {1.0f, 0.85f, 0.55f, 1};
        }
        // Combining comes last, once every box has its final place, size and colour. The unmerged
        // run reports 0 batches.
        return batch ? StaticBatching::Combine(boxes).batches : 0;
    }
    Shot Render(bool batch) {
        Shot shot;
        Engine engine;
        InstallMediaModules(engine);
        {
            EngineBridge bridge(*window_);
            {
                Engine::BuildScope scope(engine);
                shot.batches = BuildTown(batch);
            }
            SceneDrawList scene;
            UiDrawList ui;
            for (int i = 0; i < 2; ++i) {
                engine.Tick(1.0f / 60.0f);
                // Both lists are reused, so they are emptied before each collection; otherwise the
                // second frame would also hold the first one's draws.
                scene.Clear();
                ui.Clear();
                EXPECT_TRUE(bridge.Collect(static_cast<float>(engine.unscaledTime()), scene, ui));
                window_->Draw(scene, ui);
            }
            // Pixels and statistics are taken after the second frame, while the scene still
            // exists.
            shot.image = window_->ReadScreen();
            shot.stats = window_->stats();
            engine.DestroyAll();
        }
        // These settings are static and outlive the local engine, so they are reset before the
        // next render.
        RenderSettings::Reset();
        return shot;
    }
};

}  // namespace

TEST_F(BatchedRender, MergedStaticGeometryDrawsTheSamePictureInFewerDraws) {
    if (IsSkipped()) return;
    Shot merged = Render(true);
    Shot plain = Render(false);
    // The pixel loop indexes both images with the merged one's count, so a size mismatch has to
    // stop the test here.
    ASSERT_EQ(merged.image.width, plain.image.width);
    ASSERT_EQ(merged.image.height, plain.image.height);

    EXPECT_GT(merged.batches, 0);
    EXPECT_EQ(plain.batches, 0);
    // Keeps the ratio below meaningful: with 301 meshes drawn plainly, the merged run must draw
    // fewer than 75.
    EXPECT_GT(plain.stats.meshesDrawn, 300);
    EXPECT_LT(merged.stats.meshesDrawn, plain.stats.meshesDrawn / 4);

    // Per pixel: the largest channel difference. A few pixels along edges may round differently;
    // nothing may move or change colour.
    long long total = 0;
    int differing = 0;
    const size_t n = merged.image.pixels.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(static_cast<int>(merged.image.pixels[i * 4 + c]) -
                                             static_cast<int>(plain.image.pixels[i * 4 + c])));
        total += worst;
        if (worst > 16) ++differing;
    }
    // The average catches a faint shift across the whole picture, the count below a strong change
    // in a small area. At 1280 by 720 the count must stay under 1843 pixels.
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(n), 0.5);
    EXPECT_LT(differing, static_cast<int>(n / 500)) << "pixels that differ by more than 16 of 255";
}

}  // namespace platform
