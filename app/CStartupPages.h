#pragma once
// The five pages of the Startup Wizard's sheet. Each shows the state of the wizard's page
// flow (CStartupFlow, which decides everything) and hands the user's choices back to it;
// the sheet moves between them. Control ids are the widgets' object names.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class C3DBitmap;
class CHintBox;
class CPreviewFrame;
class CStartupFlow;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The side picture frame at the left of every page (control 1036): the sheet's picture
// scaled to fit with its proportions kept, centred on the other axis.
class CSidePicture : public QWidget {
public:
    static constexpr int kControlId = 1036;
    explicit CSidePicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(150, 300); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Page 107: the four ways to start.
class CStartupPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 107;
    static constexpr int kHeadingId = 1041;
    explicit CStartupPage(CStartupFlow& flow, QWidget* parent = nullptr);
    void Enter();
    QAbstractButton* Button(int id) const;

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CStartupFlow& m_flow;
    QButtonGroup* m_buttons;
    QWidget* m_heading;
};

// Page 286: the categories of the mode, at most ten radio buttons in two columns of five.
class C3DCategoryPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 286;
    static constexpr int kCaptionId = 1042;
    static constexpr int kFirstRadioId = 1022;
    static constexpr int kRadioCount = 10;
    explicit C3DCategoryPage(CStartupFlow& flow, QWidget* parent = nullptr);
    void Enter();

private:
    void ShowHint();

    CStartupFlow& m_flow;
    QLabel* m_caption;
    std::vector<QRadioButton*> m_radios;
    CHintBox* m_hint;
};

// Page 264: the category's templates with the selected one's preview.
class C3DSceneWizard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 264;
    static constexpr int kListId = 1007;
    static constexpr int kPreviewId = 1012;
    static constexpr int kCaptionId = 1042;
    explicit C3DSceneWizard(CStartupFlow& flow, QWidget* parent = nullptr);
    void Enter();

signals:
    void Changed();

private:
    void ShowSelected();

    CStartupFlow& m_flow;
    QLabel* m_caption;
    QListWidget* m_list;
    CPreviewFrame* m_preview;
    CHintBox* m_hint;
};

// Page 230: one question at a time, the prompt above the answer box.
class C3DTextWizard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 230;
    static constexpr int kPromptId = 1020;
    static constexpr int kAnswerId = 1001;
    explicit C3DTextWizard(CStartupFlow& flow, QWidget* parent = nullptr);
    // Shows the flow's current question.
    void ShowQuestion();
    // The answer box's text into the question (the flow keeps it).
    void StoreAnswer();

signals:
    // Enter in the answer box: the sheet presses its default button, as a dialog's
    // multi-line box does; Ctrl+Enter starts a new line.
    void Submitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CStartupFlow& m_flow;
    QLabel* m_prompt;
    QPlainTextEdit* m_answer;
    CHintBox* m_hint;
};

// Page 422: the recent scenes with the selected one's preview, and Browse.
class C3DOpenWizard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 422;
    static constexpr int kListId = 1007;
    static constexpr int kPreviewId = 1012;
    static constexpr int kBrowseId = 1071;
    using PreviewReader = std::function<std::unique_ptr<C3DBitmap>(const std::string&)>;
    using Browser = std::function<std::string(QWidget*)>;
    C3DOpenWizard(CStartupFlow& flow, PreviewReader reader, Browser browser, QWidget* parent = nullptr);
    void Enter();

    // The list's text for a path: the whole path when it fits `width` pixels, else its first
    // three characters, ".../" and the file name.
    static QString ShortenedPath(const QString& path, const QFontMetrics& metrics, int width);

signals:
    // Browse chose a file: the sheet finishes.
    void Chosen();

private:
    void ShowSelected();

    CStartupFlow& m_flow;
    PreviewReader m_reader;
    Browser m_browser;
    QListWidget* m_list;
    CPreviewFrame* m_preview;
    CHintBox* m_hint;
    bool m_filled = false;
};
