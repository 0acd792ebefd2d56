#pragma once
// The Library panel's command target: Add, Rename and Delete of the gallery's items and the
// five category buttons, each enabled as the panel's enabling table says (the category
// buttons show which one is down). It works on the Library panel it finds through the
// palette manager, or on the panel it was given.

#include <QPointer>

#include "panels/CBaseCT.h"

class CLibraryTabWindow;

class CLibraryCT : public CBaseCT {
public:
    CLibraryCT(IEditDocument* document, COrviaView* view, CLibraryTabWindow* panel = nullptr);

private:
    CLibraryTabWindow* Panel() const;
};
