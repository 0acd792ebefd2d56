#pragma once
// The Studio panel's command target: the four floodlight levels and the four camera lenses.
// A command whose value the scene has already records nothing and changes nothing;
// otherwise one undo step under its name (the floodlight's light state, or the camera).
// Always enabled; a button is checked while the scene has its value.

#include "panels/CBaseCT.h"

class CStudioCT : public CBaseCT {
public:
    CStudioCT(IEditDocument* document, COrviaView* view);

    struct CChoice {
        int commandId;
        int value;   // lens number or floodlight level
        int nameId;  // undo name
    };
    static const CChoice (&Lenses())[4];
    static const CChoice (&Floodlights())[4];

private:
    void ChooseLens(const CChoice& choice);
    void ChooseFloodlight(const CChoice& choice);
    bool IsLens(int value) const;
    bool IsFloodlight(int value) const;
};
