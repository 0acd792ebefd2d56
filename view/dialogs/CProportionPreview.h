#pragma once
// The Scene Setup dialog's picture of the scene's shape: a rectangle of the given ratio,
// as large as fits the control, centred.

#include <QWidget>

class CProportionPreview : public QWidget {
    Q_OBJECT

public:
    explicit CProportionPreview(QWidget* parent = nullptr);

    // Width / height in percent.
    void SetRatioPercent(int percent);
    int GetRatioPercent() const { return m_percent; }

    // The rectangle drawn for a ratio inside an area of that size.
    static QRect ShapeRect(int percent, const QSize& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_percent = 100;
};
