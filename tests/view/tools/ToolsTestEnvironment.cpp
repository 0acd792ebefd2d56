// One application object and one start of the scene library for every tool test.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "scene/SceneLibrary.h"

namespace {

class ToolsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The widgets are tested on the X server, never on a Wayland session.
        qunsetenv("WAYLAND_DISPLAY");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "test_tools";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        InitSceneLibrary();
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

const auto* g_environment = ::testing::AddGlobalTestEnvironment(new ToolsEnvironment);

}  // namespace
