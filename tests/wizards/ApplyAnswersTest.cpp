/*
 * Applies wizard answers to the texts of a scene and checks the new texts, the outcome and the
 * progress calls. The ApplyAnswers tests build a document in memory, add named texts, and pass its
 * scene along with a descriptor holding the questions and their answers. A question addresses
 * texts by a comma-separated list of names, and the SplitTargets test pins down how such a list is
 * cut. The ApplyTemplate tests go through the disk instead: a scene must lie in the template's
 * folder before the call, and the document passed in receives the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/strings/WizardStringIds.h"
#include "scene/C3DRecords.h"
#include "wizards/CWizardDescriptor.h"
#include "wizards/WizardApply.h"
#include "WizardTestSupport.h"

using namespace WizardTestSupport;

namespace {

// Records the progress calls for later comparison. The range starts at -1 so that a missing
// SetRange call differs from a range of 0.
class CRecordingProgress : public IWizardProgress {
public:
    void SetRange(int maximum) override { range = maximum; }
    void SetPosition(int position) override { positions.push_back(position); }
    int range = -1;
    std::vector<int> positions;
};

// The texts start as "Text1", "Text2" and so on, so an entry of that form in textsAfter marks a
// text the answer did not reach. The cube has no entry there, as only texts are listed.
struct CAnswerCase {
    const char* name;
    std::vector<std::string> sceneNames;  // a cube at 0, then one text per name
    std::string targets;
    std::vector<std::string> textsAfter;
    bool complete;
};

class ApplyAnswersCases : public ::testing::TestWithParam<CAnswerCase> {};

}  // namespace

// One unmatched target makes the outcome incomplete and sets the message, but the targets that do
// match are still filled in; nothing is rolled back. "Hello", the question's third argument,
// serves as the answer.
TEST_P(ApplyAnswersCases, PlacesTheAnswerInTheNamedTexts) {
    const CAnswerCase& c = GetParam();
    auto doc = NewDocument();
    doc->GetScene().AddObject(std::make_unique<C3DCube>());
    for (size_t i = 0; i < c.sceneNames.size(); ++i)
        AddNamedText(*doc, "Text" + std::to_string(i + 1), c.sceneNames[i]);
    CWizardDescriptor d;
    d.AddQuestion(CWizardQuestion(c.targets, "Prompt", "Hello"));
    CRecordingProgress progress;

    const CWizardOutcome outcome = ApplyAnswers(&d, &doc->GetScene(), &progress);

    EXPECT_EQ(Texts(doc->GetScene()), c.textsAfter);
    EXPECT_EQ(outcome.complete, c.complete);
    EXPECT_EQ(outcome.messageId, c.complete ? 0 : int(WizardString::kCannotInsertText));
    // The range is the number of questions, so it is 1 even when a question names two targets or
    // finds none.
    EXPECT_EQ(progress.range, 1);
}

// In NoTrimming the second piece is " OBJECT_2" with its leading space, which matches no name. In
// EmptyPieceMatchesNothing the trailing comma yields an empty piece, which counts as missing
// although a text was added with an empty name. With equal names, the first text alone takes the
// answer.
INSTANTIATE_TEST_SUITE_P(
    Wizard, ApplyAnswersCases,
    ::testing::Values(
        CAnswerCase{"BothTargets", {"OBJECT_1", "OBJECT_2"}, "OBJECT_1,OBJECT_2", {"Hello", "Hello"}, true},
        CAnswerCase{"OneMissing", {"OBJECT_1", "OBJECT_2"}, "OBJECT_1,OBJECT_9", {"Hello", "Text2"}, false},
        CAnswerCase{"FirstOfTwoEqualNames", {"OBJECT_1", "OBJECT_1"}, "OBJECT_1", {"Hello", "Text2"}, true},
        CAnswerCase{"CaseSensitive", {"OBJECT_1", "OBJECT_2"}, "object_1", {"Text1", "Text2"}, false},
        CAnswerCase{"NoTrimming", {"OBJECT_1", "OBJECT_2"}, "OBJECT_1, OBJECT_2", {"Hello", "Text2"}, false},
        CAnswerCase{"EmptyPieceMatchesNothing", {"OBJECT_1", ""}, "OBJECT_1,", {"Hello", "Text2"}, false},
        CAnswerCase{"CubeNameIsNotAText", {"OBJECT_1"}, "OBJECT_0", {"Text1"}, false}),
    [](const ::testing::TestParamInfo<CAnswerCase>& tested) { return std::string(tested.param.name); });

// The range counts questions, while the position starts at 0 and advances once per replaced text:
// two for the first question and one for the second. Questions apply in order and names still
// match after a replacement, so "B" receives "x" and then "y".
TEST(ApplyAnswers, ProgressCountsEveryReplacedText) {
    auto doc = NewDocument();
    AddNamedText(*doc, "A", "OBJECT_0");
    AddNamedText(*doc, "B", "OBJECT_1");
    CWizardDescriptor d;
    d.AddQuestion(CWizardQuestion("OBJECT_0,OBJECT_1", "P1", "x"));
    d.AddQuestion(CWizardQuestion("OBJECT_1", "P2", "y"));
    CRecordingProgress progress;
    const CWizardOutcome outcome = ApplyAnswers(&d, &doc->GetScene(), &progress);
    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(progress.range, 2);
    EXPECT_EQ(progress.positions, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Texts(doc->GetScene()), (std::vector<std::string>{"x", "y"}));
}

// The longer text is shrunk to fit the old width within 2 percent, which also lowers its height.
// Measuring through the same pointer relies on the text object being changed in place, not
// replaced.
TEST(ApplyAnswers, NewTextKeepsTheOldWidth) {
    auto doc = NewDocument();
    C3DText* text = AddNamedText(*doc, "Short", "OBJECT_0");
    C3DBox before;
    text->GetBoundingBox(before);
    CWizardDescriptor d;
    d.AddQuestion(CWizardQuestion("OBJECT_0", "P", "A much longer text than before"));
    ApplyAnswers(&d, &doc->GetScene());
    C3DBox after;
    text->GetBoundingBox(after);
    EXPECT_NEAR(after.max.x - after.min.x, before.max.x - before.min.x, 0.02f * (before.max.x - before.min.x));
    EXPECT_LT(after.max.y - after.min.y, before.max.y - before.min.y);
}

// Each argument is null in turn, and either one alone gives the cannot-create message, not the
// cannot-insert one.
TEST(ApplyAnswers, WithoutDescriptorOrSceneCannotCreate) {
    auto doc = NewDocument();
    CWizardDescriptor d;
    EXPECT_EQ(ApplyAnswers(nullptr, &doc->GetScene()).messageId, int(WizardString::kCannotCreateDocument));
    EXPECT_EQ(ApplyAnswers(&d, nullptr).messageId, int(WizardString::kCannotCreateDocument));
}

// The number of pieces is the number of commas plus one, so an empty string yields one empty piece
// and not an empty list.
TEST(SplitTargets, SplitsAtEveryCommaWithoutTrimming) {
    EXPECT_EQ(SplitTargets("A,B"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(SplitTargets(""), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitTargets("A,,B "), (std::vector<std::string>{"A", "", "B "}));
}

// The source document is saved and destroyed before the template is applied, so "Mine" can only
// come from the file. The empty path and the modified flag show that the result is a new, unsaved
// document not tied to the source scene.
TEST(ApplyTemplate, BuildsFromTheSceneBesideTheTemplateAndStaysUntitled) {
    CTempFolder folder;
    {
        auto source = NewDocument();
        AddNamedText(*source, "Sample", "OBJECT_0");
        ASSERT_TRUE(source->OnSaveDocument(folder.File("Sign.orv")));
    }
    CWizardDescriptor d;
    d.SetSceneFileName("..\\..\\elsewhere\\Sign.orv");  // only the file name counts
    d.AddQuestion(CWizardQuestion("OBJECT_0", "P", "Mine"));
    auto doc = NewDocument();
    const CWizardOutcome outcome = ApplyTemplate(d, folder.Path().string() + "/", *doc);
    EXPECT_TRUE(outcome.complete) << outcome.detail;
    EXPECT_EQ(Texts(doc->GetScene()), (std::vector<std::string>{"Mine"}));
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_TRUE(doc->IsModified());
}

// A failed load still clears the document: the text added beforehand is gone afterwards. The
// detail must contain the name of the file that was not found.
TEST(ApplyTemplate, MissingSceneDocumentCannotCreateAndSaysWhy) {
    CTempFolder folder;
    CWizardDescriptor d;
    d.SetSceneFileName("Gone.orv");
    auto doc = NewDocument();
    AddNamedText(*doc, "Old", "x");
    const CWizardOutcome outcome = ApplyTemplate(d, folder.Path().string(), *doc);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.messageId, int(WizardString::kCannotCreateDocument));
    EXPECT_NE(outcome.detail.find("Gone.orv"), std::string::npos);
    EXPECT_TRUE(Texts(doc->GetScene()).empty());  // the blank document File New made
}
