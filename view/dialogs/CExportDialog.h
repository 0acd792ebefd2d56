#pragma once
// The Export options dialog (271): colour depth, size with "Maintain Aspect Ratio", palette
// and the GIF options. The decisions are CExportOptions'; the dialog shows its state and
// passes the user's clicks and typing in. Every control's objectName is its control id.

#include <QDialog>

#include "viewlogic/CExportOptions.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class CExportDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 271;
    static constexpr int kWidthId = 1001;
    static constexpr int kHeightId = 1002;
    static constexpr int kMaintainAspectId = 1011;
    static constexpr int kTransparentId = 1065;
    static constexpr int kAntiAliasId = 1066;
    static constexpr int kOptimizedId = 1074;
    static constexpr int kWebSafeId = 1075;
    // The depth buttons' ids by depth index (16 Color ... 32-bit).
    static constexpr int kDepthCount = 6;
    static constexpr int kDepthIds[kDepthCount] = {1008, 1009, 1010, 1012, 1014, 1013};

    // `options` has been opened (CExportOptions::Open) and outlives the dialog; OK leaves
    // the accepted choices in it.
    explicit CExportDialog(CExportOptions& options, QWidget* parent = nullptr);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildDepthGroup();
    QWidget* BuildSizeGroup();
    QWidget* BuildPaletteGroup();
    QWidget* BuildGifGroup();
    void ShowState();
    void ShowSizes();
    void TakeSizeEdit(CExportOptions::ESizeEdit edit, QLineEdit* box);
    void ShowRangeMessage(QLineEdit* box);

    CExportOptions& m_options;
    QButtonGroup* m_depths = nullptr;
    QButtonGroup* m_palettes = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QCheckBox* m_maintainAspect = nullptr;
    QCheckBox* m_transparent = nullptr;
    QCheckBox* m_antiAlias = nullptr;
    bool m_refusing = false;  // a range message is up: focus changes are not edits
};
