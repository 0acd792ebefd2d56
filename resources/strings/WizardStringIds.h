#pragma once
// The string ids of the wizard templates and the Startup Wizard. The texts live in
// resources/strings/StringsWizards.cpp.

namespace WizardStringId {

enum : int {
    kWhatToDo = 23,               // the start page's heading
    kSelectSceneCategory = 24,
    kTemplatesMissing = 26,
    kSelectTextCategory = 38,
    kSelectTextEffect = 39,
    kSelectInstantScene = 40,
    kTextEffectListHint = 41,
    kInstantSceneListHint = 42,
    kReplaceTextHint = 43,
    kCategoryHint = 44,           // "Hint\n%1"
    kExistingSceneHint = 159,
    kCannotInsertText = 2870,
    kDefaultPrompt = 2971,
    kDefaultAnswer = 2972,
    kCannotCreateDocument = 2973,
    kMustBeSaved = 2974,
    kDescriptionPrompt = 2975,
    kDefaultDescription = 2976,
    kQuestionsTitle = 2977,
    kDocumentChanged = 2978,
    kCreatingWork = 2979,         // the progress window's line
    kEmptySceneLabel = 2980,      // the start page's four buttons
    kTextEffectLabel = 2981,
    kInstantSceneLabel = 2982,
    kExistingSceneLabel = 2983,
    kSheetCaption = 61193,
    kCannotLoadWizardFile = 63007,
};

}  // namespace WizardStringId
