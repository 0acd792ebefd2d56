#pragma once
// The Export Model dialog: the model type, the height in millimetres for the print types,
// and all objects or the selected one. The decisions are CModelExportOptions'; the dialog
// shows its state and passes the user's clicks and typing in. Every control's objectName
// is its control id.

#include <QDialog>

#include "viewlogic/CModelExportOptions.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

class CModelExportDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 290;
    // The type buttons' ids in CModelExportOptions::Types()'s order.
    static constexpr int kFirstTypeId = 1201;
    static constexpr int kHeightId = 1210;
    static constexpr int kAllObjectsId = 1211;
    static constexpr int kSelectionId = 1212;

    // `options` outlives the dialog; OK leaves the accepted choices in it.
    explicit CModelExportDialog(CModelExportOptions& options, QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* BuildTypeGroup();
    QWidget* BuildScaleGroup();
    QWidget* BuildObjectsGroup();
    void ShowState();

    CModelExportOptions& m_options;
    QButtonGroup* m_types = nullptr;
    QLineEdit* m_height = nullptr;
    QLabel* m_heightLabel = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_selection = nullptr;
};
