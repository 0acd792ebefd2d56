#pragma once
// One component of a colour (red, green or blue, 0 to 255) as a bar shading from none to
// full, with a marker at the value. A click or drag sets the value; the arrow keys step it.
// Assistive technology sees a slider named after its component, with its value.

#include <QColor>
#include <QWidget>

class CTPColourBar : public QWidget {
    Q_OBJECT

public:
    enum class EComponent { kRed, kGreen, kBlue };
    static constexpr int kMaximum = 255;

    CTPColourBar(int controlId, EComponent component, const QString& name, QWidget* parent = nullptr);

    EComponent GetComponent() const { return m_component; }
    int GetValue() const { return m_value; }
    // Sets the value without telling anybody (the panel shows the model's colour).
    void SetValue(int value);
    // The other two components, which the shading shows the bar's colour with.
    void SetBaseColour(const QColor& colour);
    // The value at a position along the bar.
    int ValueAt(int x) const;
    QSize sizeHint() const override { return QSize(120, 14); }

signals:
    void ValueChosen(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(int value);
    QColor WithComponent(int value) const;

    EComponent m_component;
    int m_value = 0;
    QColor m_base = Qt::black;
    bool m_dragging = false;
};
