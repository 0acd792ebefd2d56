/*
 * Puts the wizard's five pages in a stack above one row of buttons and keeps both in step with the
 * page flow. A click, a chosen file or a submitted answer ends in Back, Next or Finish; each first
 * saves the text page's answer, then asks the flow to move. On success Back and Next redraw
 * through ShowPage and Finish accepts the dialog. The flow is held by reference, so it must
 * outlive the sheet.
 */
#include "app/CStartupSheet.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "resources/strings/StringTable.h"
#include "resources/strings/WizardStringIds.h"
#include "wizards/CStartupFlow.h"

namespace {

// Auto-default is off because QDialog would otherwise let whichever button has the focus take over
// Enter; UpdateButtons alone picks the default.
QPushButton* WizardButton(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CStartupSheet::CStartupSheet(CStartupFlow& flow, C3DOpenWizard::PreviewReader reader, C3DOpenWizard::Browser browser,
                             QWidget* parent)
    : QDialog(parent), m_flow(flow) {
    setObjectName(QStringLiteral("CStartupSheet"));
    setWindowTitle(QString::fromUtf8(StringTable::Load(WizardString::kSheetCaption)));
    auto* layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    // In the order the sheet owns them.
    m_start = new CStartupPage(flow, m_stack);
    m_text = new C3DTextWizard(flow, m_stack);
    m_list = new C3DSceneWizard(flow, m_stack);
    m_categories = new C3DCategoryPage(flow, m_stack);
    m_open = new C3DOpenWizard(flow, std::move(reader), std::move(browser), m_stack);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* page :
         {static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_list),
          static_cast<QWidget*>(m_categories), static_cast<QWidget*>(m_open)})
        m_stack->addWidget(page);
    layout->addWidget(m_stack, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_back = WizardButton(tr("< &Back"), kBackId, this);
    m_next = WizardButton(tr("&Next >"), kNextId, this);
    m_finish = WizardButton(tr("&Finish"), kFinishId, this);
    QPushButton* cancel = WizardButton(tr("Cancel"), 0, this);
    // Replaces the "0" that WizardButton has just set as the object name.
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    for (QPushButton* b : {m_back, m_next, m_finish, cancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(m_back, &QPushButton::clicked, this, [this] { Back(); });
    connect(m_next, &QPushButton::clicked, this, [this] { Next(); });
    connect(m_finish, &QPushButton::clicked, this, [this] { Finish(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_start, &CStartupPage::Changed, this, [this] { UpdateButtons(); });
    connect(m_list, &C3DSceneWizard::Changed, this, [this] { UpdateButtons(); });
    connect(m_open, &C3DOpenWizard::Chosen, this, [this] { Finish(); });
    // Follows the button on show: Next when visible, else Finish, and nothing at all while Finish
    // is disabled.
    connect(m_text, &C3DTextWizard::Submitted, this, [this] {
        if (m_next->isVisible())
            Next();
        else if (m_finish->isEnabled())
            Finish();
    });
    resize(620, 420);
    // The flow already has a page, so it is entered here before the sheet is first shown.
    ShowPage(true);
}

QWidget* CStartupSheet::CurrentPage() const {
    return m_stack->currentWidget();
}

// Brings up the flow's current page. With `entering` false, a page that is already showing isn't
// entered again, so its widgets aren't refilled. A page number without a widget leaves the stack
// as it is, but is still recorded and the buttons are still updated.
void CStartupSheet::ShowPage(bool entering) {
    const int page = m_flow.GetPage();
    QWidget* widget = nullptr;
    switch (page) {
    case CStartupFlow::kStartPage:
        widget = m_start;
        break;
    case CStartupFlow::kTextPage:
        widget = m_text;
        break;
    case CStartupFlow::kTemplateListPage:
        widget = m_list;
        break;
    case CStartupFlow::kCategoryPage:
        widget = m_categories;
        break;
    case CStartupFlow::kOpenPage:
        widget = m_open;
        break;
    default:
        break;
    }
    if (widget && (entering || page != m_shownPage)) {
        m_stack->setCurrentWidget(widget);
        if (widget == m_start)
            m_start->Enter();
        else if (widget == m_categories)
            m_categories->Enter();
        else if (widget == m_list)
            m_list->Enter();
        else if (widget == m_open)
            m_open->Enter();
    }
    // Outside the block above because one text page serves several questions: going from one
    // question to the next keeps the page number but needs a new prompt.
    if (widget == m_text)
        m_text->ShowQuestion();
    m_shownPage = page;
    UpdateButtons();
}

// Next and Finish share a place, so exactly one is visible and it becomes the default. For
// example, kNextOnly gives a disabled Back with Next, while kBackDisabledFinish gives a working
// Back with a greyed Finish.
void CStartupSheet::UpdateButtons() {
    const EWizardButtons state = m_flow.GetButtons();
    const bool back = state == EWizardButtons::kBackNext || state == EWizardButtons::kBackFinish ||
                      state == EWizardButtons::kBackDisabledFinish;
    const bool next = state == EWizardButtons::kBackNext || state == EWizardButtons::kNextOnly;
    m_back->setEnabled(back);
    m_next->setVisible(next);
    m_finish->setVisible(!next);
    m_finish->setEnabled(state != EWizardButtons::kBackDisabledFinish);
    (next ? m_next : m_finish)->setDefault(true);
}

void CStartupSheet::Back() {
    // Must run before the flow moves, while its current question is still the one on screen.
    if (m_flow.GetPage() == CStartupFlow::kTextPage)
        m_text->StoreAnswer();
    if (m_flow.Back())
        ShowPage(true);
}

void CStartupSheet::Next() {
    if (m_flow.GetPage() == CStartupFlow::kTextPage)
        m_text->StoreAnswer();
    // Kept to tell a move to another page from a step to the next question, and to know below
    // which page refused.
    const int before = m_flow.GetPage();
    if (m_flow.Next()) {
        ShowPage(m_flow.GetPage() != before);
        return;
    }
    // The flow refused to move, so the page stays and only the buttons are refreshed. Apart from
    // the missing folder handled below, a refusal shows no message here.
    UpdateButtons();
    if (before == CStartupFlow::kCategoryPage && m_flow.WasFolderMissing() && !m_flow.WasMissingFolderReported()) {
        // The category's folder is gone (or its disc is not in): say so; the page stays.
        const int id =
            m_flow.GetCategoryLabel().empty() ? WizardString::kTemplatesMissing : WizardString::kCannotLoadWizardFile;
        // Carriage returns in the table's text become line feeds, and the folder's path follows
        // after an empty line.
        const QString text = QString::fromUtf8(StringTable::Load(id)).replace(QLatin1Char('\r'), QLatin1Char('\n')) +
                             QStringLiteral("\n\n") + QString::fromStdString(m_flow.GetCategoryFolder());
        if (m_message)
            m_message(text);
        else
            QMessageBox::warning(this, windowTitle(), text);
    }
}

void CStartupSheet::Finish() {
    if (m_flow.GetPage() == CStartupFlow::kTextPage)
        m_text->StoreAnswer();
    // The dialog closes only if the flow agrees; otherwise the sheet stays open with its buttons
    // updated.
    if (m_flow.Finish())
        accept();
    else
        UpdateButtons();
}
