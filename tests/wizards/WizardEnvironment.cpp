// Initialises the scene library once for every test of this executable.
#include <gtest/gtest.h>

#include "scene/SceneLibrary.h"

namespace {
class WizardEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitSceneLibrary(); }
};
const auto* g_environment = ::testing::AddGlobalTestEnvironment(new WizardEnvironment);
}  // namespace
