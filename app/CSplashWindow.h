#pragma once
// The start-up picture window: the program's picture with its version line along the
// bottom, on top of every window and centred on the screen, for two seconds or until the
// user presses a key or a mouse button anywhere in the program. That press only closes the
// picture; it does nothing else. The window deletes itself once closed.

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class CSplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShowMs = 2000;

    explicit CSplashWindow(const QPixmap& picture, QWidget* parent = nullptr);
    ~CSplashWindow() override;

    // Shows the window centred on the screen and starts the timer.
    void ShowCentred();
    // Hides and destroys the window (later, from the event loop); once only.
    void Close();
    bool IsClosing() const { return m_closing; }

    // The whole application's presses come here first: a press closes the window and is
    // swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether an event is one of the presses that close the window.
    static bool IsClosingEvent(const QEvent& event);

signals:
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QTimer m_timer;
    bool m_closing = false;
};
