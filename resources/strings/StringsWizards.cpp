// Texts of the wizard templates, the authoring command and the Startup Wizard.
#include <cstddef>

#include "resources/strings/StringTable.h"

// Pairs ids with the wizards' headings, hints, button labels, default answers and error messages.
// The ids repeat the constants of WizardStringIds.h as plain numbers, so renumbering one side
// alone compiles but makes a constant miss its text. Hint texts begin with the line "Hint", ended
// by \n, and 44 is only that frame, with %1 standing for the body. Messages such as 26 and 2978
// break their lines with \r instead, so the two breaks are not interchangeable here.
extern const CStringEntry kStringsWizards[] = {
    {23, "What would you like to do today?"},
    {24, "Select a 3D Instant Scene category."},
    {26, "Orvia was unable to locate the Wizard Templates.\rIt is recommended that you re-install Orvia."},
    {38, "Select a 3D Text Effect category."},
    {39, "Now select a Text Effect."},
    {40, "Now select an Instant Scene."},
    {41,
     "Hint\nEach text effect is a finished title: pick one, then type your own words on the next "
     "page."},
    {42,
     "Hint\nEach instant scene is a finished scene with its lights, backdrop and solids: pick one, "
     "then type your own words on the next page."},
    {43,
     "Hint\nReplace the sample text with your own.  For best results make the length of your text "
     "similar to the sample."},
    {44, "Hint\n%1"},
    {159,
     "Hint\nSelect one of your recent scenes and click Finish to open it or click Browse to open any "
     "other scene."},
    {2870, "The Startup Wizard was unable to insert a text object into the scene."},
    {2971, "Enter the new text here."},
    {2972, "New Text"},
    {2973, "The Wizard was unable to create the new document."},
    {2974, "Document must be saved"},
    {2975, "Enter a description of the scene."},
    {2976, "WIZARD_SCENE"},
    {2977, "Add Wizard Questions"},
    {2978, "Document has been changed.\rPlease save again."},
    {2979, "Orvia is creating your work..."},
    {2980, "Start with an empty scene"},
    {2981, "Make a 3D text effect"},
    {2982, "Make an instant scene"},
    {2983, "Open an existing scene"},
    {61193, "Scene Creation Wizard"},
    {63007, "Unable to load wizard file."},
};
// This must stay in the same file as the table: sizeof needs the complete array type with its row
// count.
extern const size_t kStringsWizardsCount = sizeof(kStringsWizards) / sizeof(kStringsWizards[0]);
