/*
 * Run shows the sheet over a fresh flow and, once it is accepted, hands that flow to Build, which
 * acts on the chosen mode through the host. The progress window repaints itself at each step,
 * because the build runs on the calling thread without returning to the event loop.
 */
#include "app/CStartupWizard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/CStartupSheet.h"
#include "document/COrviaDoc.h"
#include "resources/strings/StringTable.h"
#include "resources/strings/WizardStringIds.h"
#include "picture/C3DBitmap.h"
#include "wizards/CStartupFlow.h"
#include "wizards/CWizardDescriptor.h"

CWizardProgressWindow::CWizardProgressWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QString::fromUtf8(StringTable::Load(WizardString::kSheetCaption)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(StringTable::Load(WizardString::kCreatingWork)), this));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QString::number(kBarId));
    layout->addWidget(m_bar);
    resize(320, sizeHint().height());
}

void CWizardProgressWindow::SetRange(int maximum) {
    // The maximum is kept at 1 or more, since a QProgressBar with the range 0 to 0 shows a busy
    // indicator instead of progress.
    m_bar->setRange(0, std::max(maximum, 1));
    repaint();
}

void CWizardProgressWindow::SetPosition(int position) {
    m_bar->setValue(position);
    // Paints at once; a queued update would wait until the event loop runs again.
    repaint();
}

CStartupWizard::CStartupWizard(IStartupWizardHost& host, QWidget* owner) : m_host(host), m_owner(owner) {}

CStartupWizard::~CStartupWizard() = default;

bool CStartupWizard::Run() {
    // Declared before the sheet, which keeps a reference to it, and so destroyed after it.
    CStartupFlow flow(m_host.GetCatalogue(), m_host.GetRecentFiles());
    CStartupSheet sheet(
        flow, [this](const std::string& path) { return m_host.ReadPreview(path); },
        [this](QWidget* owner) { return m_host.BrowseForScene(owner); }, m_owner);
    // The zero timer fires only once exec() below is running its event loop, so the hook gets a
    // sheet that is already up.
    if (m_shown)
        QTimer::singleShot(0, &sheet, [this, &sheet] { m_shown(sheet); });
    if (sheet.exec() != QDialog::Accepted)
        return false;
    Build(flow);
    return true;
}

// The wait cursor is a stacked override, so every way out must restore it exactly once. The paths
// that open a message or a document hide the progress window and restore the cursor first.
void CStartupWizard::Build(const CStartupFlow& flow) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CWizardProgressWindow progress(m_owner);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        progress.move(screen->geometry().center() - progress.rect().center());
    progress.show();
    progress.repaint();
    COrviaDoc& doc = m_host.GetWizardDocument();
    const CWizardDescriptor* chosen = flow.GetResultTemplate();
    switch (flow.GetMode()) {
    case EWizardMode::kTextEffect:
    case EWizardMode::kInstantScene: {
        // A user's template lies in a folder of its own, with its scene file.
        const std::string folder = chosen->GetFolder().empty() ? flow.GetCategoryFolder() : chosen->GetFolder();
        const CWizardOutcome outcome = ApplyTemplate(*chosen, folder, doc, &progress);
        // Called even when the outcome carries a message, and before that message is shown.
        m_host.DocumentRebuilt();
        if (outcome.messageId) {
            std::string text = StringTable::Load(outcome.messageId);
            if (!outcome.detail.empty())
                text += "\n\n" + outcome.detail;
            progress.hide();
            QApplication::restoreOverrideCursor();
            m_host.ShowExclamation(text);
            return;
        }
        break;
    }
    case EWizardMode::kEmptyScene:
        // An embedded document is kept as it is, with no new one made.
        if (!doc.IsEmbedded())
            m_host.NewBlankDocument();
        break;
    case EWizardMode::kExistingScene:
        progress.hide();
        QApplication::restoreOverrideCursor();
        m_host.OpenExistingDocument(chosen->GetSceneFileName());
        return;
    }
    QApplication::restoreOverrideCursor();
}
