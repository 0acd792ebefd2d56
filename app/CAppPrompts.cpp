/*
 * Shows the application's questions and messages as Qt dialogs built for a single call, so nothing
 * is kept from one to the next; web addresses go to the desktop instead.
 */
#include "app/CAppPrompts.h"

#include <QDesktopServices>
#include <QMessageBox>

#include "app/C3DFileDialog.h"
#include "app/CAboutDialog.h"
#include "app/CStartupWizard.h"
#include "picture/C3DBitmap.h"

void CAppPrompts::ShowStop(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox::critical(owner, caption, text);
}

bool CAppPrompts::AskStopOkCancel(QWidget* owner, const QString& caption, const QString& text) {
    // Ok is the default button, so Enter accepts; Escape or closing the box counts as Cancel and
    // gives false.
    return QMessageBox::critical(owner, caption, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

QString CAppPrompts::ChooseDocument(QWidget* owner, const QString& folder, const PreviewReader& reader) {
    C3DFileDialog dialog(owner, folder, reader);
    // A null string stands for a cancelled dialog, so callers test the path for emptiness before
    // using it.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.GetChosenPath();
}

void CAppPrompts::ShowAbout(QWidget* owner) {
    CAboutDialog dialog(owner);
    dialog.exec();
}

bool CAppPrompts::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool CAppPrompts::RunStartupWizard(QWidget* owner, IStartupWizardHost& host) {
    CStartupWizard wizard(host, owner);
    return wizard.Run();
}
