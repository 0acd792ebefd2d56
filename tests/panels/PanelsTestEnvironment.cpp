// One application object and one start of the scene library for every panel test.
#include <gtest/gtest.h>

#include "view/ViewTestSupport.h"
#include "scene/SceneLibrary.h"

void EnsureViewTestApplication() {
    static int argc = 1;
    static char name[] = "test_panels";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        // The widgets are tested on the X server, never on a Wayland session.
        qunsetenv("WAYLAND_DISPLAY");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        app = new QApplication(argc, argv);
        InitSceneLibrary();
    }
}

namespace {
class PanelsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { EnsureViewTestApplication(); }
};
const auto* g_environment = ::testing::AddGlobalTestEnvironment(new PanelsEnvironment);
}  // namespace
