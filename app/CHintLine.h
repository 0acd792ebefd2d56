#pragma once
// The hint line along the bottom of the main window: one message pane that shows command
// prompts, tool hints and render progress, and a progress bar over the left of the pane
// that long renders show while they run.
//
// Progress never stays behind: once the work that reported it is over (the event loop runs
// again) and a moment has passed without another text, the line shows its idle text again.
// Renders that report percentages without a begin or end (printing, previews) are covered
// the same way.

#include <QStatusBar>
#include <QTimer>

class QLabel;
class QProgressBar;

class CHintLine : public QStatusBar {
    Q_OBJECT

public:
    explicit CHintLine(QWidget* parent = nullptr);

    void SetMessageText(const QString& text);
    QString GetMessageText() const;
    // The text shown when nothing else is: "Ready".
    void ShowIdleMessage();

    QProgressBar* GetProgressBar() const { return m_progress; }
    void BeginProgress();
    void SetProgress(int percent);
    void EndProgress();

    // "n% Complete" for a percentage.
    static QString ProgressText(int percent);

    // How long the last progress text stays after the work, in milliseconds.
    static constexpr int kProgressLingerMs = 1000;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceProgressBar();
    void ShowText(const QString& text);
    void ReturnToIdle();

    QLabel* m_pane = nullptr;
    QProgressBar* m_progress = nullptr;
    QTimer m_idleTimer;
};
