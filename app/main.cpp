// The Orvia program: the scene library, then the main window.
#include <QApplication>

#include "app/CMainFrame.h"
#include "scene/SceneLibrary.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvia"));
    QApplication::setOrganizationName(QStringLiteral("Quillon"));
    InitSceneLibrary();

    CMainFrame frame(CMainFrameOptions{}, nullptr);
    frame.ShowInitialState();
    frame.SetUpPanels();
    return app.exec();
}
