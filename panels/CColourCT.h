#pragma once
// The Color panel's command target: a palette cell applied to what the colour edits (the
// active spotlight in spotlight mode, else the selected object, else the backdrop: the
// document's ChangeColour), the Edit Colors dialog, and the strength of the spotlight
// handle's selected lights ("Intensity"). It reads the controls of the Color panel it finds
// through the palette manager.

#include "panels/CBaseCT.h"

class CColourTabWindow;

class CColourCT : public CBaseCT {
public:
    CColourCT(IEditDocument* document, COrviaView* view);

    // Whether a colour can be applied now: not to a VRML model, nor to the backdrop while it
    // shows a picture.
    bool CanApplyColour() const;

private:
    CColourTabWindow* Panel() const;
    void ApplyPaletteColour();
    void EditColours();
    void SetIntensity();
};
