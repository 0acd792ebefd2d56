#pragma once
// A line of text inside a panel that explains the control under the pointer: it shows the
// hint (status tip) of every watched control while the pointer rests on it, and its own
// idle text otherwise. Assistive technology reads it as static text.

#include <QLabel>

class CTPHintBox : public QLabel {
    Q_OBJECT

public:
    explicit CTPHintBox(const QString& idleText = QString(), QWidget* parent = nullptr);

    // Shows the control's hint while the pointer is over it.
    void Watch(QWidget* control);
    void SetIdleText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_idleText;
};
