#pragma once
// The hint line along the bottom of the main window: one message pane that shows command
// prompts, tool hints and render progress, and a progress bar over the left of the pane
// that long renders show while they run.

#include <QStatusBar>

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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceProgressBar();

    QLabel* m_pane = nullptr;
    QProgressBar* m_progress = nullptr;
};
