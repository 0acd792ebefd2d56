/*
 * Carries out the wizard authoring command: it checks the document, begins a template, asks for a
 * description, names the text objects, gathers questions and saves the template. RunCreateWizard
 * drives these steps through replaceable prompts, and its default questions prompt opens the
 * dialog defined here. The dialog writes straight into the descriptor it is given, one question
 * for each use of Add, so accepting or cancelling only tells the caller whether to save. Texts are
 * linked to questions by object name, which is why naming comes before the dialog.
 */
#include "app/CWizardQuestionsDialog.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/COrviaDoc.h"
#include "resources/strings/StringTable.h"
#include "resources/strings/WizardStringIds.h"
#include "scene/C3DScene.h"
#include "wizards/CWizardDescriptor.h"
#include "wizards/WizardAuthoring.h"

namespace {

constexpr int kDescriptionDialogId = 283;

QString Text(int id) {
    // The table's texts may break lines with carriage returns, which become newlines for Qt here.
    return QString::fromUtf8(StringTable::Load(id)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QPlainTextEdit* QuestionBox(QWidget* parent, int id, QVBoxLayout* layout) {
    auto* group = new QGroupBox(QCoreApplication::translate("CWizardQuestionsDialog", "Question"), parent);
    auto* inner = new QVBoxLayout(group);
    auto* box = new QPlainTextEdit(group);
    box->setObjectName(QString::number(id));
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 2 + 12);
    inner->addWidget(box);
    layout->addWidget(group);
    return box;
}

}  // namespace

CWizardQuestionsDialog::CWizardQuestionsDialog(CWizardDescriptor* descriptor, const COrviaDoc* doc, QWidget* parent)
    : QDialog(parent), m_descriptor(descriptor) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(Text(WizardString::kQuestionsTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Applies to"), this));
    m_targets = new QListWidget(this);
    m_targets->setObjectName(QString::number(kTargetsId));
    m_targets->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(m_targets);
    m_prompt = QuestionBox(this, kPromptId, layout);
    m_answer = QuestionBox(this, kAnswerId, layout);
    auto* buttons = new QDialogButtonBox(this);
    auto* add = buttons->addButton(tr("Add"), QDialogButtonBox::ActionRole);
    add->setObjectName(QString::number(kAddId));
    auto* done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("IDOK"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("IDCANCEL"));
    layout->addWidget(buttons);
    connect(add, &QPushButton::clicked, this, [this] { AddQuestion(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The buttons are already connected at this point, so Cancel still closes the dialog; the
    // target list stays empty.
    if (!descriptor || !doc) {
        add->setEnabled(false);
        done->setEnabled(false);
        return;
    }
    // Each row shows its text on one line, with carriage returns turned into spaces, and carries
    // the object's name as hidden data. AddQuestion uses that name, not the visible text, to
    // identify the target.
    for (const WizardAuthoring::CTextObjectEntry& entry : WizardAuthoring::TextObjectEntries(doc->GetScene())) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(entry.text).replace(QLatin1Char('\r'), QLatin1Char(' ')), m_targets);
        item->setData(Qt::UserRole, QString::fromStdString(entry.name));
    }
}

// The question reaches the descriptor at once, without waiting for Done. The selection and both
// boxes are left as they are, so pressing Add again adds another question from the same input.
void CWizardQuestionsDialog::AddQuestion() {
    if (!m_descriptor)
        return;
    std::vector<std::string> names;
    // Walking the rows keeps the names in list order, whatever order the user selected them in.
    for (int i = 0; i < m_targets->count(); ++i)
        if (m_targets->item(i)->isSelected())
            names.push_back(m_targets->item(i)->data(Qt::UserRole).toString().toStdString());
    if (names.empty())
        return;
    // The edit box yields newlines, but the answer is kept with carriage returns, the line break
    // the constructor also expects in the scene's texts.
    m_descriptor->AddQuestion(
        CWizardQuestion(WizardAuthoring::JoinTargets(names), m_prompt->toPlainText().toStdString(),
                        m_answer->toPlainText().replace(QLatin1Char('\n'), QLatin1Char('\r')).toStdString()));
}

// The prompts are taken by value so that the gaps can be filled in locally. The default questions
// prompt captures the document by reference, which holds because the prompts live no longer than
// this call.
void RunCreateWizard(COrviaDoc& doc, QWidget* owner, CCreateWizardPrompts prompts) {
    if (!prompts.message)
        prompts.message = [owner](const std::string& text) {
            QMessageBox::information(owner, QStringLiteral("Orvia"),
                                     QString::fromStdString(text).replace('\r', '\n'));
        };
    if (!prompts.askDescription)
        prompts.askDescription = [owner](std::string& description) {
            QInputDialog dialog(owner);
            dialog.setObjectName(QString::number(kDescriptionDialogId));
            dialog.setLabelText(Text(WizardString::kDescriptionPrompt));
            dialog.setTextValue(QString::fromUtf8(StringTable::Load(WizardString::kDefaultDescription)));
            if (dialog.exec() != QDialog::Accepted)
                return false;
            description = dialog.textValue().toStdString();
            return true;
        };
    if (!prompts.askQuestions)
        prompts.askQuestions = [owner, &doc](CWizardDescriptor& descriptor) {
            CWizardQuestionsDialog dialog(&descriptor, &doc, owner);
            return dialog.exec() == QDialog::Accepted;
        };

    // Zero means the document can be authored; any other value is the string id of the reason
    // shown to the user.
    if (const int refused = WizardAuthoring::CheckCanAuthor(doc)) {
        prompts.message(StringTable::Load(refused));
        return;
    }
    // The wait cursor covers only the template's creation and is gone before the description
    // prompt appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<CWizardDescriptor> descriptor = WizardAuthoring::BeginTemplate(doc);
    QApplication::restoreOverrideCursor();
    std::string description;
    // Cancelling here drops the descriptor before the text objects are named and before any
    // template is saved.
    if (!prompts.askDescription(description))
        return;
    descriptor->SetDescription(description);
    // This has to precede the questions, since the dialog reads the names when it is built and
    // stores them as question targets.
    const bool anyText = WizardAuthoring::NameTextObjects(doc.GetScene());
    if (prompts.askQuestions(*descriptor))
        descriptor->SaveToFile(WizardAuthoring::TemplatePathFor(doc.GetPathName()));  // a failed save is silent
    // This runs even when the questions were cancelled, because the names are in the scene by
    // then.
    if (anyText) {
        // The texts' new names must reach the document's file for the template to find them.
        const CDocumentEdit edit = doc.Edit(0, EDocumentChange::kNone);
        edit.MarkChanged();
        prompts.message(StringTable::Load(WizardString::kDocumentChanged));
    }
}
