// The Orvia program: the scene library, then the application, which makes the main window
// and carries out the command line.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/COrviaApp.h"
#include "app/COrviaCommandLineInfo.h"
#include "scene/SceneLibrary.h"

int main(int argc, char** argv) {
    // The version and the help are printed before any window or display is needed; the
    // help in the user's language, which a core application (no display) finds.
    const std::vector<std::string> given(argv + 1, argv + argc);
    if (COrviaCommandLineInfo::PrintedText(given)) {
        QCoreApplication core(argc, argv);
        COrviaApp::InstallRunningTranslations();
        std::fputs(COrviaCommandLineInfo::PrintedText(given)->c_str(), stdout);
        return 0;
    }
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvia"));
    // The installed menu entry, so the desktop shows the window under its icon and name.
    QApplication::setDesktopFileName(QStringLiteral("com.quillon.Orvia"));
    InitSceneLibrary();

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
