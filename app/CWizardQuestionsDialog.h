#pragma once
// "Create a wizard": the authoring command on the open document, and its questions dialog
// (dialog 427, "Add Wizard Questions"). The steps themselves are WizardAuthoring's; this
// puts the description prompt, the questions dialog and the messages in front of them.

#include <QDialog>
#include <functional>
#include <string>

class COrviaDoc;
class CWizardDescriptor;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class CWizardQuestionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 427;
    static constexpr int kTargetsId = 1007;
    static constexpr int kPromptId = 1020;
    static constexpr int kAnswerId = 1003;
    static constexpr int kAddId = 1076;

    // Without a descriptor or a document, Done and Add are disabled.
    CWizardQuestionsDialog(CWizardDescriptor* descriptor, const COrviaDoc* doc, QWidget* parent = nullptr);

    // Add: a question for the selected texts (in list order); nothing without a selection.
    void AddQuestion();

private:
    CWizardDescriptor* m_descriptor;
    QListWidget* m_targets;
    QPlainTextEdit* m_prompt;
    QPlainTextEdit* m_answer;
};

// What the command shows; the program's message boxes and dialogs, or a test's.
struct CCreateWizardPrompts {
    std::function<void(const std::string& text)> message;
    // The description; false when cancelled.
    std::function<bool(std::string& description)> askDescription;
    // The questions dialog on the descriptor; true for Done.
    std::function<bool(CWizardDescriptor& descriptor)> askQuestions;
};

// The whole command; `prompts` left empty are the program's own on `owner`.
void RunCreateWizard(COrviaDoc& doc, QWidget* owner, CCreateWizardPrompts prompts = {});
