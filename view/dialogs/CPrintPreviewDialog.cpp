/*
 * Shows pages in a QPrintPreviewWidget below a row of buttons and reports whether the user asked
 * to print. The widget requests pages through its paintRequested signal, and the callback given to
 * the constructor draws them. Nothing is printed from here: the print button sets a flag and
 * closes the dialog, and the caller reads WasPrintChosen afterwards. The preview works on the
 * caller's printer, which must outlive the dialog.
 */
#include "view/dialogs/CPrintPreviewDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* Button(const char* text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(QCoreApplication::translate("CPrintPreviewDialog", text), parent);
    button->setObjectName(QString::fromUtf8(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them, such as the print button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CPrintPreviewDialog::CPrintPreviewDialog(QPrinter& printer, std::function<void(QPrinter&)> paint, QWidget* parent)
    : QDialog(parent), m_paint(std::move(paint)) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(tr("Print Preview"));
    m_preview = new QPrintPreviewWidget(&printer, this);
    m_preview->setObjectName(QStringLiteral("PreviewPage"));
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        // An empty callback is allowed and simply draws nothing.
        if (m_paint && target)
            m_paint(*target);
    });

    QPushButton* print = Button(QT_TR_NOOP("&Print"), "PreviewPrint", this);
    QPushButton* zoomIn = Button(QT_TR_NOOP("Zoom &In"), "PreviewZoomIn", this);
    QPushButton* zoomOut = Button(QT_TR_NOOP("Zoom &Out"), "PreviewZoomOut", this);
    QPushButton* close = Button(QT_TR_NOOP("&Close"), "PreviewClose", this);
    connect(print, &QPushButton::clicked, this, [this] {
        // Set before accept, so that the flag is already right for code that runs when the dialog
        // finishes.
        m_printChosen = true;
        accept();
    });
    connect(zoomIn, &QPushButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* toolbar = new QHBoxLayout;
    for (QPushButton* button : {print, zoomIn, zoomOut, close})
        toolbar->addWidget(button);
    toolbar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    // The stretch of 1 gives the preview the extra height when the dialog is resized, while the
    // button row keeps its own.
    layout->addWidget(m_preview, 1);
    resize(700, 800);
}
