#pragma once
// Building a scene from a wizard template: the template's scene document is read into the
// document, then every question's answer goes into the text objects the question names.
//
// An answer replaces the text of the first text object (type 7) in the scene's object list
// whose name equals a target exactly (case-sensitive); targets are the pieces of the
// question's target list split at every "," (no trimming). The new text keeps the old text's
// width and depth. When a named object is missing, the other answers are still placed and
// the outcome carries message 2870.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class C3DScene;
class COrviaDoc;
class CWizardDescriptor;

// The progress window's bar, as ApplyAnswers drives it.
class IWizardProgress {
public:
    virtual ~IWizardProgress() = default;
    virtual void SetRange(int maximum) = 0;
    virtual void SetPosition(int position) = 0;
};

struct CWizardOutcome {
    bool complete = true;
    int messageId = 0;    // the string to show with the exclamation icon; 0 when none
    std::string detail;   // why the scene document could not be read, when it could not
    int replaced = 0;     // text objects that received an answer
    int expected = 0;     // names the questions gave
    std::string warning;  // what reading the scene document left out (a refused model, a cut text)
    int cutAnswers = 0;   // answers longer than a text holds, cut to C3DText::kMaxTextCharacters
};

// The pieces of a target list, split at every ",".
std::vector<std::string> SplitTargets(const std::string& targets);

// Puts the answers into the scene. A null descriptor or scene gives message 2973.
CWizardOutcome ApplyAnswers(const CWizardDescriptor* descriptor, C3DScene* scene,
                            IWizardProgress* progress = nullptr);

// The template's scene document: the category folder joined with the file-name part of the
// scene file name (a stored name never reaches outside the folder).
std::string TemplateScenePath(const CWizardDescriptor& descriptor, const std::string& categoryFolder);

// The whole of building from a template: a blank document first (unless embedded), the
// scene document read in place (the document keeps its path and stays untitled), the
// answers, and the document marked modified. A scene document that cannot be read gives
// message 2973 with the reason in `detail`, and the document stays blank.
CWizardOutcome ApplyTemplate(const CWizardDescriptor& descriptor, const std::string& categoryFolder, COrviaDoc& doc,
                             IWizardProgress* progress = nullptr);

// The same from the scene document's "Contents" stream already in memory (data merge reads
// the file once and builds every row from its bytes).
CWizardOutcome ApplyTemplateContents(const CWizardDescriptor& descriptor, const uint8_t* contents, size_t size,
                                     COrviaDoc& doc, IWizardProgress* progress = nullptr);
