#pragma once
// The Scene Setup dialog (421): the scene's shape on two sliders, with a picture of it, the
// ratio as text, "Scale to frame", "Use whole numbers" and "Set as default". The decisions
// are CSceneSetupLogic's; the dialog shows its state and passes the user's changes in.

#include <QDialog>

#include "viewlogic/CSceneSetupLogic.h"

class CProportionPreview;
class CSettingsKey;
class QCheckBox;
class QLabel;
class QSlider;

class CSceneSetupDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 421;
    static constexpr int kPreviewId = 1054;
    static constexpr int kScaleToFrameId = 1055;
    static constexpr int kSetAsDefaultId = 1060;
    static constexpr int kRatioTextId = 1063;
    static constexpr int kWholeNumbersId = 1064;
    static constexpr int kHintId = 1032;

    // `frame` is the view whose shape "Scale to frame" takes (null disables it); `settings`
    // receives the default aspect ratio (null: not kept).
    CSceneSetupDialog(QWidget* frame, CSettingsKey* settings, QWidget* parent = nullptr);

    // Before the dialog opens: the document's extent.
    void SetProportions(int width, int height);
    CSceneSetupResult GetResult() const { return m_result; }
    const CSceneSetupLogic& GetLogic() const { return m_logic; }

    void accept() override;

private:
    void BuildControls();
    void ShowState();
    void OnSliderMoved();
    void OnWholeNumbers(bool on);
    void OnScaleToFrame(bool on);

    QWidget* m_frame;
    CSettingsKey* m_settings;
    CSceneSetupLogic m_logic;
    CSceneSetupResult m_result;
    CProportionPreview* m_preview = nullptr;
    QSlider* m_horizontal = nullptr;
    QSlider* m_vertical = nullptr;
    QCheckBox* m_scaleToFrame = nullptr;
    QCheckBox* m_setAsDefault = nullptr;
    QCheckBox* m_wholeNumbers = nullptr;
    QLabel* m_ratioText = nullptr;
    QLabel* m_hint = nullptr;
    bool m_showing = false;
};
