#pragma once
// The About box: the start-up picture filling the box, the program's line near the top and
// the version line along the bottom beside the OK button, both drawn over the picture in
// the interface font. A right-button release on the version line and then on the top line
// shows a turning cube in a square on the right (CAboutSequence, CAboutCubeView).

#include <QDialog>
#include <QPixmap>

#include "app/CAboutSequence.h"

class CAboutCubeView;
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
    // The cube view once the sequence was completed; null before.
    CAboutCubeView* GetCubeView() const { return m_cube; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void OnRightRelease(QObject* watched);
    void ShowCube();

    QPixmap m_picture;
    QWidget* m_pictureArea = nullptr;
    QLabel* m_tagLine = nullptr;
    QLabel* m_versionLine = nullptr;
    QPushButton* m_ok = nullptr;
    CAboutCubeView* m_cube = nullptr;
    CAboutSequence m_sequence;
};
