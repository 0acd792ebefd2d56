#pragma once
// A horizontal slider whose value counts only when the user settles on it: a page step
// (a click beside the thumb, Page Up or Page Down) or the release of the dragged thumb.
// Arrow keys, Home and End move the thumb without acting. Moving the thumb shows the value as it goes without acting on it, so a
// panel records one undo step per change instead of one per pixel.

#include <QSlider>

class CTPSlider : public QSlider {
    Q_OBJECT

public:
    explicit CTPSlider(int controlId, QWidget* parent = nullptr);

signals:
    // The value the user settled on.
    void ValueChosen(int value);

private:
    void OnAction(int action);
};
