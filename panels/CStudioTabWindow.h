#pragma once
// The Studio panel: the floodlight's four levels and the camera's four lenses, each set a
// radio group of picture buttons. A button runs its command; which buttons show down
// follows the Studio panel's command target (the scene's level and lens).

#include "panels/CCommandPanel.h"
#include "toolkit/CTPRadioGroup.h"

class CTPBitmapButton;

class CStudioTabWindow : public CCommandPanel {
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 33;
    static constexpr int kButtonHeight = 40;

    explicit CStudioTabWindow(QWidget* parent = nullptr);

    CTPBitmapButton* GetButton(int commandId) const;

    // The picture on a button (drawn here): a lamp for a floodlight level, a camera with
    // its field of view for a lens.
    static QPixmap Picture(int commandId);

private:
    CTPRadioGroup m_floodlights;
    CTPRadioGroup m_lenses;
};
