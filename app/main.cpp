// The Orvia program: the scene library, then the main window.
#include <QApplication>

#include "app/CMainFrame.h"
#include "app/settings/CSettingsKey.h"
#include "app/settings/SettingsDefaults.h"
#include "app/settings/SettingsNames.h"
#include "scene/SceneLibrary.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvia"));
    InitSceneLibrary();

    CSettingsKey user(ESettingsScope::kUser, kSettingsProduct, kSettingsVersion);
    CMainFrame frame(CMainFrameOptions{}, &user);
    frame.ShowInitialState(
        user.ReadNumberOrWriteDefault(kSectionSettings, kValueStyle, kDefaultWindowStyle));
    frame.SetUpPanels();
    return app.exec();
}
