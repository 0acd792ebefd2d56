#pragma once
// The Export Animation dialog: the file type, the motion, the length and frame rate, the
// picture size and anti-aliasing passes, and the selected object alone. The decisions are
// CAnimationExportOptions'; the dialog shows its state and passes the user's clicks and
// typing in, with a line that says how many frames of what size that makes. Every
// control's objectName is its control id.

#include <QDialog>

#include "viewlogic/CAnimationExportOptions.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

class CAnimationExportDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 291;
    // The type and motion buttons' ids in Formats()' order and the motions' order.
    static constexpr int kFirstFormatId = 1301;
    static constexpr int kFirstMotionId = 1311;
    static constexpr int kSecondsId = 1320;
    static constexpr int kFpsId = 1321;
    static constexpr int kSummaryId = 1322;
    static constexpr int kWidthId = 1323;
    static constexpr int kHeightId = 1324;
    static constexpr int kPassesId = 1325;
    static constexpr int kSelectionId = 1326;

    // The motions in the order of their buttons.
    static const EMotion kMotions[3];

    // `options` outlives the dialog; OK leaves the accepted choices in it.
    explicit CAnimationExportDialog(CAnimationExportOptions& options, QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* BuildChoices();
    QWidget* BuildTiming();
    QWidget* BuildSize();
    QWidget* BuildObjects();
    QLineEdit* AddBox(QWidget* group, int id, const QString& label, const QString& accessibleName, int row);
    CAnimationExportOptions::CTexts Texts() const;
    QLineEdit* BoxFor(CAnimationExportOptions::EField field) const;
    void ShowState();
    void ShowSummary();

    CAnimationExportOptions& m_options;
    QButtonGroup* m_formats = nullptr;
    QButtonGroup* m_motions = nullptr;
    QLineEdit* m_seconds = nullptr;
    QLineEdit* m_fps = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_passes = nullptr;
    QLabel* m_summary = nullptr;
    QCheckBox* m_selection = nullptr;
};
