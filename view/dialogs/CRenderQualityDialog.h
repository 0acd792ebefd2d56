#pragma once
// The OLE Render Quality dialog (420): the embedded picture's resolution from a fixed list,
// its anti-aliasing, a "Set as default" check for each, and a hint. The decisions are
// CRenderQualityOptions'; the dialog shows its state and passes the user's choices in.
// Every control's objectName is its control id.

#include <QDialog>

#include "viewlogic/CRenderQualityOptions.h"

class QCheckBox;
class QComboBox;

class CRenderQualityDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 420;
    static constexpr int kHintId = 1032;
    static constexpr int kResolutionListId = 1044;
    static constexpr int kResolutionDefaultId = 1048;
    static constexpr int kAntiAliasDefaultId = 1049;
    static constexpr int kAntiAliasOnId = 1077;

    // `options` outlives the dialog; OK leaves the choices in it.
    explicit CRenderQualityDialog(CRenderQualityOptions& options, QWidget* parent = nullptr);

    // Shows the dialog modally on `options`; true when it ended with OK (the argument of
    // RenderQualityCommand::Run).
    static bool Ask(CRenderQualityOptions& options, QWidget* parent);

    void accept() override;

private:
    CRenderQualityOptions& m_options;
    QComboBox* m_resolutions = nullptr;
    QCheckBox* m_antiAlias = nullptr;
    QCheckBox* m_resolutionDefault = nullptr;
    QCheckBox* m_antiAliasDefault = nullptr;
};
