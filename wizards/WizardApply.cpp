/*
 * Fills a document from a template's scene stream and then writes the wizard's answers into its
 * text objects. ApplyTemplate finds and reads the stream itself, ApplyTemplateContents is handed
 * the bytes, and both meet in ReadAndApply, which ends in ApplyAnswers. The scene has to be read
 * first, because the answers are matched against the names of the objects it brings in. Read
 * failures and unplaced answers are reported through the returned outcome.
 */
#include "wizards/WizardApply.h"

#include "base/CFilePath.h"
#include "document/CCompoundFile.h"
#include "document/COrviaDoc.h"
#include "document/CStorageException.h"
#include "resources/strings/WizardStringIds.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "wizards/CWizardDescriptor.h"

namespace {

// An empty piece of a target list names nothing, not the texts that have no name.
C3DText* FirstTextNamed(C3DScene& scene, const std::string& name) {
    if (name.empty())
        return nullptr;
    // The first match in list order wins, so a second text with the same name keeps its old
    // wording. The type test comes first and is what makes the cast valid.
    for (const auto& object : scene.GetObjects())
        if (object->GetType() == kTypeText && object->GetName() == name)
            return static_cast<C3DText*>(object.get());
    return nullptr;
}

void ReplaceText(C3DText& text, const std::string& answer) {
    // The box must be measured before SetText: it records the extent of the old wording, and
    // FitTextToBox needs that to bring the new wording to the same size.
    C3DBox box;
    text.GetBoundingBox(box);
    text.SetText(answer);
    text.UpdateNodes();
    text.FitTextToBox(box);
}

// The counts stay 0, so a caller tells this from a partly filled scene by messageId, not by
// comparing replaced with expected.
CWizardOutcome CannotCreate(std::string detail) {
    CWizardOutcome outcome;
    outcome.complete = false;
    outcome.messageId = WizardString::kCannotCreateDocument;
    outcome.detail = std::move(detail);
    return outcome;
}

}  // namespace

// Always gives at least one piece: "A,,B" gives "A", "" and "B", and an empty list gives one empty
// piece. ApplyAnswers relies on this when it subtracts 1 from the size.
std::vector<std::string> SplitTargets(const std::string& targets) {
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        const size_t comma = targets.find(',', start);
        names.push_back(targets.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return names;
        // After a trailing comma, start equals the string's length; find then reports nothing and
        // substr returns the last, empty piece.
        start = comma + 1;
    }
}

CWizardOutcome ApplyAnswers(const CWizardDescriptor* descriptor, C3DScene* scene, IWizardProgress* progress) {
    if (!descriptor || !scene)
        return CannotCreate(std::string());
    CWizardOutcome outcome;
    const auto& questions = descriptor->GetQuestions();
    // Counts one name per question here, and the loop adds the rest. Two questions with targets
    // "A,B" and "C" give 2 + 1 + 0 = 3.
    outcome.expected = int(questions.size());
    if (progress) {
        progress->SetRange(int(questions.size()));
        progress->SetPosition(0);
    }
    for (const auto& question : questions) {
        const std::vector<std::string> names = SplitTargets(question->GetTargets());
        outcome.expected += int(names.size()) - 1;
        // Works on a copy, so the cut to the text limit leaves the descriptor's own answer whole.
        // A cut answer counts once, however many targets it has.
        std::string answer = question->GetAnswer();
        if (C3DText::CutToTextLimit(answer))
            ++outcome.cutAnswers;
        for (const std::string& name : names) {
            C3DText* text = FirstTextNamed(*scene, name);
            // A name without a text is passed over but stays in expected; that difference is what
            // reports the failure after the loop. Empty pieces count the same way.
            if (!text)
                continue;
            ReplaceText(*text, answer);
            ++outcome.replaced;
            if (progress)
                progress->SetPosition(outcome.replaced);
        }
    }
    if (outcome.replaced != outcome.expected) {
        outcome.complete = false;
        outcome.messageId = WizardString::kCannotInsertText;
    }
    return outcome;
}

std::string TemplateScenePath(const CWizardDescriptor& descriptor, const std::string& categoryFolder) {
    // Only the file-name part of the stored name is used: with the folder "/t/Cards", a stored
    // "old/Sign.orv" becomes "/t/Cards/Sign.orv".
    const std::string name = CFilePath(descriptor.GetSceneFileName()).GetFileName();
    if (categoryFolder.empty())
        return name;
    const char last = categoryFolder.back();
    return last == '/' || last == '\\' ? categoryFolder + name : categoryFolder + "/" + name;
}

namespace {

// Reads the scene document's stream into the document in place and places the answers.
CWizardOutcome ReadAndApply(const CWizardDescriptor& descriptor, const uint8_t* contents, size_t size, COrviaDoc& doc,
                            IWizardProgress* progress) {
    const CDocumentResult read = doc.ReadContents(contents, size);
    if (!read)
        return CannotCreate(read.message);
    // A scene made from a template is a new, unsaved document; the answers are no undo step.
    const CDocumentEdit edit = doc.Edit(0, EDocumentChange::kAll);
    // The edit object lives until the function returns, so the answers are placed while it is
    // still open.
    edit.MarkChanged();
    CWizardOutcome outcome = ApplyAnswers(&descriptor, &doc.GetScene(), progress);
    // Set after ApplyAnswers, which builds a fresh outcome that knows nothing of the reading.
    outcome.warning = read.warning;
    return outcome;
}

}  // namespace

CWizardOutcome ApplyTemplateContents(const CWizardDescriptor& descriptor, const uint8_t* contents, size_t size,
                                     COrviaDoc& doc, IWizardProgress* progress) {
    if (!doc.IsEmbedded())
        doc.OnNewDocument();
    return ReadAndApply(descriptor, contents, size, doc, progress);
}

CWizardOutcome ApplyTemplate(const CWizardDescriptor& descriptor, const std::string& categoryFolder, COrviaDoc& doc,
                             IWizardProgress* progress) {
    const std::string path = TemplateScenePath(descriptor, categoryFolder);
    if (!doc.IsEmbedded())
        doc.OnNewDocument();
    if (!path.empty() && path == doc.GetPathName()) {
        // An embedded document built from its own file: the scene is there already.
        const CDocumentEdit edit = doc.Edit(0, EDocumentChange::kAll);
        edit.MarkChanged();
        return ApplyAnswers(&descriptor, &doc.GetScene(), progress);
    }
    std::vector<uint8_t> bytes;
    // A storage failure becomes an outcome naming the path and the reason. Unless the document is
    // embedded, it has already been reset by OnNewDocument at this point.
    try {
        bytes = CCompoundFile::ReadStream(path, CCompoundFile::kContentsStreamName);
    } catch (const CStorageException& e) {
        return CannotCreate(path + ": " + e.what());
    }
    return ReadAndApply(descriptor, bytes.data(), bytes.size(), doc, progress);
}
