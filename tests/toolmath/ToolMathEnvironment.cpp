// Initialises the scene library once for every test of this executable.
#include <gtest/gtest.h>

#include "scene/SceneLibrary.h"

namespace {
class ToolMathEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitSceneLibrary(); }
};
const auto* g_environment = ::testing::AddGlobalTestEnvironment(new ToolMathEnvironment);
}  // namespace
