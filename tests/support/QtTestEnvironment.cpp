// One QApplication and one start of the scene library for every test of a widget test
// executable, made before the first test runs and destroyed after the last.
#include "tests/support/QtTestEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "scene/SceneLibrary.h"

namespace {

std::unique_ptr<QApplication>& Application() {
    static std::unique_ptr<QApplication> app;
    return app;
}

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { EnsureTestApplication(); }
    void TearDown() override { Application().reset(); }
};

const auto* g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

void EnsureTestApplication() {
    if (Application())
        return;
    // The widgets are tested on the X server, never on a Wayland session.
    qunsetenv("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    static int argc = 1;
    static char name[] = "orvia-widget-test";
    static char* argv[] = {name, nullptr};
    Application() = std::make_unique<QApplication>(argc, argv);
    InitSceneLibrary();
}
