#pragma once
// Print preview (toolbar dialog 425): the page as it will print, with "&Print",
// "Zoom &In", "Zoom &Out" and "&Close". "&Print" closes the preview and asks for the print.

#include <QDialog>
#include <functional>

class QPrinter;
class QPrintPreviewWidget;

class CPrintPreviewDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 425;

    // `paint` draws the pages on the printer it is given.
    CPrintPreviewDialog(QPrinter& printer, std::function<void(QPrinter&)> paint, QWidget* parent = nullptr);

    QPrintPreviewWidget* GetPreview() const { return m_preview; }
    // Whether the dialog was left through "&Print".
    bool WasPrintChosen() const { return m_printChosen; }

private:
    QPrintPreviewWidget* m_preview = nullptr;
    std::function<void(QPrinter&)> m_paint;
    bool m_printChosen = false;
};
