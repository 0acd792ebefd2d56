// The Orvia program: the scene library, the document, then the main window with the
// document's view in it.
#include <QApplication>

#include "app/CMainFrame.h"
#include "app/settings/CSettingsKey.h"
#include "app/settings/SettingsDefaults.h"
#include "app/settings/SettingsNames.h"
#include "document/COrviaDoc.h"
#include "document/IDocumentSettings.h"
#include "scene/SceneLibrary.h"
#include "view/COrviaDocAdapter.h"
#include "view/COrviaView.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
}
