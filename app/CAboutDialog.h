#pragma once
// The About box: the start-up picture filling the box, the program's line near the top and
// the version line along the bottom beside the OK button, both drawn over the picture in
// the interface font.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    // Control ids, also the widgets' objectName.
    static constexpr int kTagLineId = 1057;
    static constexpr int kVersionLineId = 1069;
    static constexpr int kPictureId = 1070;
    static constexpr int kEdgeMargin = 3;  // pixels between the OK button and the edges

    explicit CAboutDialog(QWidget* parent = nullptr);

    QLabel* GetTagLine() const { return m_tagLine; }
    QLabel* GetVersionLine() const { return m_versionLine; }
    QPushButton* GetOkButton() const { return m_ok; }
    QWidget* GetPictureArea() const { return m_pictureArea; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    QPixmap m_picture;
    QWidget* m_pictureArea = nullptr;
    QLabel* m_tagLine = nullptr;
    QLabel* m_versionLine = nullptr;
    QPushButton* m_ok = nullptr;
};
