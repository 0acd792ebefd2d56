// Initialises the scene library once for every test of this executable (the export tests
// render real scenes).
#include <gtest/gtest.h>

#include "scene/SceneLibrary.h"

namespace {
class ViewLogicEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitSceneLibrary(); }
};
const auto* g_environment = ::testing::AddGlobalTestEnvironment(new ViewLogicEnvironment);
}  // namespace
