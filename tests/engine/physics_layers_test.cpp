// The layer table: names, masks from names, and bad lookups that are logged once and harmless.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/physics/layers.h"

namespace engine {
namespace {

// Checks the process-wide layer table through LayerMask and Layers: name lookups both ways, masks
// built from names, out-of-range input and the collision matrix. The table and the record of
// messages already logged outlive a single test, so the constructor resets both and the destructor
// restores the table for whatever runs next.
class LayersTest : public ::testing::Test {
protected:
    LayersTest() {
        Layers::ResetToDefaults();
        Debug::ResetOnceKeys();
    }
    ~LayersTest() override { Layers::ResetToDefaults(); }
};

TEST_F(LayersTest, BuiltInAndSceneNamedLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(9), "");
    Layers::SetName(9, "InteractRaycast");
    EXPECT_EQ(LayerMask::NameToLayer("InteractRaycast"), 9);
    EXPECT_EQ(LayerMask::GetMask({"Default", "InteractRaycast"}), (1 << 0) | (1 << 9));
    Layers::SetName(31, "Top");
    // Bit 31 is the sign bit of an int, so the shift is done unsigned and the expected mask is
    // negative.
    EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(1u << 31));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Top"})).Contains(31));
}

TEST_F(LayersTest, UnknownNamesAndOutOfRangeLayersAreLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Default alone is bit 0, hence 1; shifting by the -1 of the failed lookup would be undefined.
    EXPECT_EQ(LayerMask::GetMask({"Nope", "Default"}), 1) << "the unknown name is left out";
    EXPECT_EQ(log.Count("no layer is named 'Nope'"), 1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(Layers::Sanitize(40), Layers::kDefault);
    EXPECT_EQ(Layers::Sanitize(40), Layers::kDefault);
    EXPECT_EQ(log.Count("layer 40"), 1);
    Layers::SetName(-1, "Bad");
    EXPECT_EQ(log.Count("out of range"), 2);
}

TEST_F(LayersTest, CollisionMatrixIsSymmetric) {
    Layers::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Layers::GetIgnoreLayerCollision(7, 3));
    EXPECT_EQ(Layers::CollisionMask(3) & (1u << 7), 0u);
    // Layer 6 is a control: ignoring 7 must leave the neighbouring bits set.
    EXPECT_NE(Layers::CollisionMask(3) & (1u << 6), 0u);
    Layers::IgnoreLayerCollision(7, 3, false);
    EXPECT_FALSE(Layers::GetIgnoreLayerCollision(3, 7));
}

}  // namespace
}  // namespace engine
