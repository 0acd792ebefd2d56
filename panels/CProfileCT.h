#pragma once
// The Bevel panel's command target: the slider sets the selected text's bevel depth and is
// remembered; a type button sets the text's bevel type and then gives it the remembered
// depth (the value last set with the slider, 50 before any), not the depth that text had.
// Each is one undo step ("Bevel Depth", "Bevel Type"). It follows the selection: the
// slider shows the selected text's bevel depth and its type's button is down.

#include "panels/CBaseCT.h"

class C3DText;
class CCmdUI;
class CProfileTabWindow;

class CProfileCT : public CBaseCT {
public:
    static constexpr int kInitialDepth = 50;

    CProfileCT(IEditDocument* document, COrviaView* view);

    int GetRememberedDepth() const { return m_depth; }

protected:
    void ShowSelection() override;

private:
    CProfileTabWindow* Panel() const;
    void OnDepth();
    void OnType(int id);

    int m_depth = kInitialDepth;
};
