/*
 * Connects the command ids of the Library panel's buttons to the panel's own methods, with one
 * handler that acts and one that sets the enabled and checked state. Panel() is asked again at
 * each call, so the commands do nothing and show disabled while there is no such panel.
 */
#include "panels/CLibraryCT.h"

#include "commands/CCmdUI.h"
#include "panels/CLibraryTabWindow.h"

CLibraryCT::CLibraryCT(IEditDocument* document, COrviaView* view, CLibraryTabWindow* tabWindow)
    : CBaseCT(document, view) {
    SetPanel(tabWindow);
    Map(
        CLibraryTabWindow::kAddButton,
        [this](int) {
            // Add does not test CanAdd itself, unlike Rename and Delete, which test CanChange, so
            // the test is made here.
            if (CLibraryTabWindow* panel = Panel(); panel && panel->CanAdd())
                panel->Add();
        },
        [this](int, CCmdUI& ui) { ui.Enable(Panel() && Panel()->CanAdd()); });
    const auto canChange = [this](int, CCmdUI& ui) { ui.Enable(Panel() && Panel()->CanChange()); };
    Map(
        CLibraryTabWindow::kRenameButton,
        [this](int) {
            if (CLibraryTabWindow* panel = Panel())
                panel->Rename();
        },
        canChange);
    Map(
        CLibraryTabWindow::kDeleteButton,
        [this](int) {
            if (CLibraryTabWindow* panel = Panel())
                panel->Delete();
        },
        canChange);
    MapRange(
        CLibraryTabWindow::kLightsButton, CLibraryTabWindow::kModelsButton,
        [this](int id) {
            if (CLibraryTabWindow* panel = Panel())
                panel->ChooseCategory(id);
        },
        [this](int id, CCmdUI& ui) {
            CLibraryTabWindow* panel = Panel();
            ui.Enable(panel != nullptr);
            ui.SetCheck(panel && panel->GetCategoryButton() == id);
        });
}

CLibraryTabWindow* CLibraryCT::Panel() const {
    return qobject_cast<CLibraryTabWindow*>(GetPanel());
}
