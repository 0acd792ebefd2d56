#pragma once
// A button showing a picture instead of text, usually one of a radio group (QButtonGroup,
// exclusive): it stays down while checked. Assistive technology sees a check-able push
// button named by the tooltip part of its prompt (CTPHint::Attach).

#include <QAbstractButton>
#include <QPixmap>

class CTPBitmapButton : public QAbstractButton {
    Q_OBJECT

public:
    CTPBitmapButton(int controlId, const QPixmap& picture, const QSize& size, QWidget* parent = nullptr);

    int GetControlId() const { return m_controlId; }
    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_controlId;
    QPixmap m_picture;
    QSize m_size;
    bool m_hover = false;
};
