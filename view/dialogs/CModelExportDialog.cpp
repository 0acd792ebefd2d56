/*
 * Lets the user pick a model type, a print height and which objects to export, working on a
 * CModelExportOptions object that belongs to the caller. Clicks on the radio buttons go into the
 * options immediately and ShowState refreshes the controls from them. The height text is
 * different: it is read from the options once, when the box is built, and handed back only in
 * accept, which keeps the dialog open if it is refused. Cancel does not roll back the clicks, so
 * the caller must go by the dialog's result.
 */
#include "view/dialogs/CModelExportDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"
#include "view/dialogs/DialogButtons.h"

namespace {

QString Load(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

}  // namespace

CModelExportDialog::CModelExportDialog(CModelExportOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(Load(ExportString::kExportModelTitle));

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    QWidget* scale = BuildScaleGroup();
    QWidget* objects = BuildObjectsGroup();
    LayOutTwoColumns(this, BuildTypeGroup(), {scale, objects}, buttons);
    // Needs the controls of all three groups, the type group included, which is built as an
    // argument of the layout call above.
    ShowState();
}

QWidget* CModelExportDialog::BuildTypeGroup() {
    auto* group = new QGroupBox(tr("&Type"), this);
    auto* column = new QVBoxLayout(group);
    m_types = new QButtonGroup(this);
    const auto& types = CModelExportOptions::Types();
    for (size_t i = 0; i < types.size(); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(types[i].label), group);
        // The object name counts up from kFirstTypeId while the group id is the plain index: index
        // 2 is named "1203" and reports 2. Nine types fit, since index 9 would give 1210, the name
        // of the height box.
        button->setObjectName(QString::number(kFirstTypeId + int(i)));
        m_types->addButton(button, int(i));
        column->addWidget(button);
    }
    column->addStretch();
    connect(m_types, &QButtonGroup::idClicked, this, [this](int index) {
        // The index is only valid in the order of Types(), from which the buttons were made, so it
        // is turned back into a format through the same list.
        m_options.ChooseType(CModelExportOptions::Types()[size_t(index)].format);
        ShowState();
    });
    return group;
}

QWidget* CModelExportDialog::BuildScaleGroup() {
    auto* group = new QGroupBox(tr("Size for printing"), this);
    auto* row = new QHBoxLayout(group);
    m_heightLabel = new QLabel(tr("&Height (mm):"), group);
    m_height = new QLineEdit(group);
    m_height->setObjectName(QString::number(kHeightId));
    m_height->setAccessibleName(tr("Height in millimetres"));
    m_height->setMaxLength(8);
    // The buddy makes the label's "&H" shortcut move the focus to the height box.
    m_heightLabel->setBuddy(m_height);
    m_height->setText(QString::fromStdString(m_options.GetHeightText()));
    row->addWidget(m_heightLabel);
    row->addWidget(m_height);
    return group;
}

QWidget* CModelExportDialog::BuildObjectsGroup() {
    auto* group = new QGroupBox(tr("Objects"), this);
    auto* column = new QVBoxLayout(group);
    m_all = new QRadioButton(tr("&All objects"), group);
    m_all->setObjectName(QString::number(kAllObjectsId));
    m_selection = new QRadioButton(tr("&Selected object only"), group);
    m_selection->setObjectName(QString::number(kSelectionId));
    column->addWidget(m_all);
    column->addWidget(m_selection);
    // The two buttons exclude each other because they share a parent, so no button group is
    // needed. The clicked signal does not come from setChecked, which keeps ShowState from
    // re-entering these handlers.
    connect(m_all, &QRadioButton::clicked, this, [this] {
        m_options.ChooseSelectionOnly(false);
        ShowState();
    });
    connect(m_selection, &QRadioButton::clicked, this, [this] {
        m_options.ChooseSelectionOnly(true);
        ShowState();
    });
    return group;
}

// Sets ticks and enabled states from the options. The height text is left out on purpose of this
// refresh, so that a click on another type does not overwrite what the user has typed.
void CModelExportDialog::ShowState() {
    const auto& types = CModelExportOptions::Types();
    for (size_t i = 0; i < types.size(); ++i) {
        // The options hold a format rather than an index, so the matching button is found by
        // comparing against the list.
        if (types[i].format == m_options.GetType())
            m_types->button(int(i))->setChecked(true);
    }
    m_height->setEnabled(m_options.IsHeightEnabled());
    m_heightLabel->setEnabled(m_options.IsHeightEnabled());
    m_selection->setEnabled(m_options.IsSelectionChoiceEnabled());
    (m_options.IsSelectionOnly() ? m_selection : m_all)->setChecked(true);
}

void CModelExportDialog::accept() {
    // The height is checked only for a type that uses it; for the others, leftover text in the
    // disabled box cannot block OK. A refused height puts the user back in the box with its text
    // selected, ready to be retyped.
    if (m_options.IsHeightEnabled() && !m_options.TakeHeightText(m_height->text().toStdString())) {
        QMessageBox::warning(this, Load(ExportString::kCaption), Load(ExportString::kModelHeightRange));
        m_height->setFocus();
        m_height->selectAll();
        return;
    }
    QDialog::accept();
}
