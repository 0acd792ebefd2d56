#pragma once
// The Startup Wizard's sheet (caption string 61193): the five pages in a stack, the side
// picture on each, and the wizard buttons. The page flow (CStartupFlow) decides which page
// comes next and which buttons are on; the sheet only shows it. Finish accepts the dialog,
// Cancel rejects it; what Finish builds is the caller's (CStartupWizard).

#include <QDialog>
#include <functional>

#include "app/CStartupPages.h"

class CStartupFlow;
class QPushButton;
class QStackedWidget;

class CStartupSheet : public QDialog {
    Q_OBJECT

public:
    // The buttons' object names: the wizard buttons' ids, and IDCANCEL.
    static constexpr int kBackId = 12323;
    static constexpr int kNextId = 12324;
    static constexpr int kFinishId = 12325;

    CStartupSheet(CStartupFlow& flow, C3DOpenWizard::PreviewReader reader, C3DOpenWizard::Browser browser,
                  QWidget* parent = nullptr);

    CStartupFlow& GetFlow() const { return m_flow; }
    QWidget* CurrentPage() const;
    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* FinishButton() const { return m_finish; }

    // Shows the sheet's messages (a template folder that is missing); a warning box when not set.
    void SetMessageHandler(std::function<void(const QString&)> handler) { m_message = std::move(handler); }

    // What the buttons do (also what a click does).
    void Back();
    void Next();
    void Finish();

private:
    void ShowPage(bool entering);
    void UpdateButtons();

    CStartupFlow& m_flow;
    QStackedWidget* m_stack;
    CStartupPage* m_start;
    C3DTextWizard* m_text;
    C3DSceneWizard* m_list;
    C3DCategoryPage* m_categories;
    C3DOpenWizard* m_open;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
    int m_shownPage = 0;
    std::function<void(const QString&)> m_message;
};
