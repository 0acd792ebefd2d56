// The Orvia program: the scene library, the document, then the main window with the
// document's view in it.
// The Orvia program: the scene library, then the application, which makes the main window
// and carries out the command line.
#include <QApplication>
#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/settings/CSettingsKey.h"
#include "app/settings/SettingsDefaults.h"
#include "app/settings/SettingsNames.h"
#include "document/COrviaDoc.h"
#include "document/IDocumentSettings.h"
#include "app/COrviaApp.h"
#include "scene/SceneLibrary.h"
#include "view/COrviaDocAdapter.h"
#include "view/COrviaView.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvia"));
    InitSceneLibrary();

    CSettingsKey user(ESettingsScope::kUser, kSettingsProduct, kSettingsVersion);
    // The document outlives the frame, which owns the view.
    COrviaDoc document;
    COrviaDocAdapter viewDocument(document);
    CMainFrame frame(CMainFrameOptions{}, &user);
    auto* view = new COrviaView(viewDocument, &frame, &user);
    frame.SetCentralView(view);
    frame.GetRouter().SetTarget(ECommandSlot::kView, view);
    document.SetProgressHandler([&frame](int percent) { frame.SetProgress(percent); });
    frame.ShowInitialState(
        user.ReadNumberOrWriteDefault(kSectionSettings, kValueStyle, kDefaultWindowStyle));
    frame.SetUpPanels();
    return app.exec();
    // Qt has taken its own switches out of the command line by now.
    const QStringList arguments = QApplication::arguments();
    std::vector<std::string> parameters;
    for (int i = 1; i < arguments.size(); ++i)
        parameters.push_back(arguments[i].toStdString());

    COrviaApp app(parameters);
    if (!app.InitInstance())
        return app.GetExitCode();
    QApplication::exec();
    return app.ExitInstance();
}
