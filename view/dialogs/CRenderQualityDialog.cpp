/*
 * Offers a resolution list and an anti-aliasing switch, each with a check to make it the default,
 * and stores the choices in a CRenderQualityOptions object owned by the caller. The anti-aliasing
 * click reaches the options at once, whereas the resolution and both default checks are read only
 * in accept. After Cancel the options therefore lack those three but have already been told of
 * anti-aliasing clicks. Ask wraps the whole run in one modal call.
 */
#include "view/dialogs/CRenderQualityDialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/strings/StringTable.h"
#include "resources/strings/ExportStringIds.h"
#include "view/dialogs/DialogButtons.h"

namespace {

// A hint string is its title, a line break, then the text, whose "\r" breaks lines.
QString HintHtml(int stringId) {
    // Both parts are escaped before any tags are added, so a "&" or "<" in a string shows as
    // itself instead of being read as markup.
    const QString title = QString::fromStdString(StringTable::HintPart(stringId)).toHtmlEscaped();
    QString body = QString::fromStdString(StringTable::TipPart(stringId)).toHtmlEscaped();
    // This has to follow the escaping, which would otherwise turn the inserted break tags into
    // visible text.
    body.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    // The two-argument form of arg fills both places in one pass, so a "%2" inside the title would
    // not be replaced by the body.
    return QStringLiteral("<b>%1</b><br>%2").arg(title, body);
}

// The text is translated in the "CRenderQualityDialog" context, the one QT_TR_NOOP marks it for
// when used inside the class.
QCheckBox* CheckBox(const char* text, int id, QWidget* parent) {
    auto* box = new QCheckBox(QCoreApplication::translate("CRenderQualityDialog", text), parent);
    box->setObjectName(QString::number(id));
    return box;
}

}  // namespace

CRenderQualityDialog::CRenderQualityDialog(CRenderQualityOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(tr("OLE Render Quality"));

    auto* resolutionGroup = new QGroupBox(tr("Resolution"), this);
    m_resolutions = new QComboBox(resolutionGroup);
    m_resolutions->setObjectName(QString::number(kResolutionListId));
    // Rows are added in the options' own order, so a row number in the box is also the options'
    // index, both here and in accept.
    for (int i = 0; i < CRenderQualityOptions::ResolutionCount(); ++i)
        m_resolutions->addItem(QString::fromStdString(CRenderQualityOptions::ResolutionText(i)));
    m_resolutions->setCurrentIndex(m_options.GetSelectedIndex());
    m_resolutionDefault = CheckBox(QT_TR_NOOP("Set as default"), kResolutionDefaultId, resolutionGroup);
    auto* resolutionRow = new QHBoxLayout(resolutionGroup);
    resolutionRow->addWidget(m_resolutions);
    resolutionRow->addWidget(new QLabel(tr("dpi"), resolutionGroup));
    resolutionRow->addStretch();
    resolutionRow->addWidget(m_resolutionDefault);

    auto* antiAliasGroup = new QGroupBox(tr("Anti-aliasing"), this);
    m_antiAlias = CheckBox(QT_TR_NOOP("&On"), kAntiAliasOnId, antiAliasGroup);
    m_antiAlias->setChecked(m_options.IsAntiAliasOn());
    // The box has flipped itself by the time clicked arrives; setting it again from the options
    // makes it show their decision. setChecked does not emit clicked, so this does not loop.
    connect(m_antiAlias, &QCheckBox::clicked, this, [this] {
        m_options.ClickAntiAlias();
        m_antiAlias->setChecked(m_options.IsAntiAliasOn());
    });
    m_antiAliasDefault = CheckBox(QT_TR_NOOP("Set as default"), kAntiAliasDefaultId, antiAliasGroup);
    auto* antiAliasRow = new QHBoxLayout(antiAliasGroup);
    antiAliasRow->addWidget(m_antiAlias);
    antiAliasRow->addStretch();
    antiAliasRow->addWidget(m_antiAliasDefault);

    auto* hint = new QLabel(HintHtml(ExportString::kRenderQualityHint), this);
    hint->setObjectName(QString::number(kHintId));
    hint->setFont(font());
    hint->setWordWrap(true);
    hint->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hint->setMargin(4);
    // A label does not fill its background by default, and without this the tooltip background
    // role below would have no visible effect.
    hint->setAutoFillBackground(true);
    hint->setBackgroundRole(QPalette::ToolTipBase);
    hint->setForegroundRole(QPalette::ToolTipText);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(resolutionGroup);
    layout->addWidget(antiAliasGroup);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

bool CRenderQualityDialog::Ask(CRenderQualityOptions& options, QWidget* parent) {
    CRenderQualityDialog dialog(options, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Copies over the choices that were not passed on while the dialog was open. This comes before the
// base call, so the options are complete when exec returns to Ask.
void CRenderQualityDialog::accept() {
    m_options.SelectIndex(m_resolutions->currentIndex());
    m_options.SetResolutionAsDefault(m_resolutionDefault->isChecked());
    m_options.SetAntiAliasAsDefault(m_antiAliasDefault->isChecked());
    QDialog::accept();
}
