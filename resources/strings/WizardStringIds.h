#pragma once
// Ids of the texts of the wizard templates and the Startup Wizard (StringsWizards.cpp).

namespace WizardString {

inline constexpr int kWhatToDo = 23;  // the start page's heading
inline constexpr int kSelectSceneCategory = 24;
inline constexpr int kTemplatesMissing = 26;
inline constexpr int kSelectTextCategory = 38;
inline constexpr int kSelectTextEffect = 39;
inline constexpr int kSelectInstantScene = 40;
inline constexpr int kTextEffectListHint = 41;
inline constexpr int kInstantSceneListHint = 42;
inline constexpr int kReplaceTextHint = 43;
inline constexpr int kCategoryHint = 44;  // "Hint\n%1"
inline constexpr int kExistingSceneHint = 159;
inline constexpr int kCannotInsertText = 2870;
inline constexpr int kDefaultPrompt = 2971;
inline constexpr int kDefaultAnswer = 2972;
inline constexpr int kCannotCreateDocument = 2973;
inline constexpr int kMustBeSaved = 2974;
inline constexpr int kDescriptionPrompt = 2975;
inline constexpr int kDefaultDescription = 2976;
inline constexpr int kQuestionsTitle = 2977;
inline constexpr int kDocumentChanged = 2978;
inline constexpr int kCreatingWork = 2979;     // the progress window's line
inline constexpr int kEmptySceneLabel = 2980;  // the start page's four buttons
inline constexpr int kTextEffectLabel = 2981;
inline constexpr int kInstantSceneLabel = 2982;
inline constexpr int kExistingSceneLabel = 2983;
inline constexpr int kSheetCaption = 61193;
inline constexpr int kCannotLoadWizardFile = 63007;
}  // namespace WizardString
