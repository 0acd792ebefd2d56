// Starts the scene library once for every test of an executable that renders or reads
// scenes without a window.
#include <gtest/gtest.h>

#include "scene/SceneLibrary.h"

namespace {
class SceneEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitSceneLibrary(); }
};
const auto* g_environment = ::testing::AddGlobalTestEnvironment(new SceneEnvironment);
}  // namespace
