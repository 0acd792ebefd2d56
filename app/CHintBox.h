#pragma once
// The hint box of the wizard pages and dialogs (control 1032): its text is a title and a
// body separated by the first line break. The title is drawn in the widget's font made bold
// and 2 points larger, the body 2 pixels below it in the widget's font, both word-wrapped,
// in the tooltip colours, 4 pixels inside the edges, with a sunken edge.

#include <QString>
#include <QWidget>

class CHintBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int kControlId = 1032;
    static constexpr int kInset = 4;        // pixels
    static constexpr int kBodyGap = 2;      // pixels between title and body
    static constexpr int kTitleGrowth = 2;  // points

    explicit CHintBox(QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }
    QString GetTitle() const;
    QString GetBody() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
