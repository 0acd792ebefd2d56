/*
 * Checks the template descriptor and its binary form. A descriptor holds a scene file name, a
 * description, a preview picture and a list of questions; ToBytes and ReadBytes convert it, and
 * SaveToFile and LoadFromFile do the same through a file. The tests fix the byte order of the
 * format, since existing templates depend on it, and require that a failed load leaves the
 * descriptor unchanged. Questions are owned by their descriptor, so a copy must have its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "archive/CArchive.h"
#include "picture/C3DBitmap.h"
#include "wizards/CWizardDescriptor.h"
#include "WizardTestSupport.h"

using WizardTestSupport::CTempFolder;

namespace {

// The shared sample. Its second question fills two text objects, named in one target string
// separated by a comma.
std::unique_ptr<CWizardDescriptor> ThreeQuestions() {
    auto d = std::make_unique<CWizardDescriptor>();
    d->SetSceneFileName("Sign.orv");
    d->SetDescription("Gold sign");
    d->AddQuestion(CWizardQuestion("OBJECT_1", "Your name?", "Alice"));
    d->AddQuestion(CWizardQuestion("OBJECT_2,OBJECT_3", "Town?", "Paris"));
    d->AddQuestion(CWizardQuestion("OBJECT_4", "Year?", "1999"));
    C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    picture.Create(150, 75, 24);
    d->SetPreview(picture);
    return d;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the caller reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

TEST(WizardDescriptor, DefaultHoldsBlankPreviewAndVersion12) {
    CWizardDescriptor d;
    EXPECT_EQ(d.GetVersion(), 12);
    EXPECT_TRUE(d.GetSceneFileName().empty());
    EXPECT_TRUE(d.GetDescription().empty());
    EXPECT_EQ(d.GetPreview().Width(), 20);
    EXPECT_EQ(d.GetPreview().Height(), 20);
    EXPECT_EQ(d.GetPreview().BitsPerPixel(), 24);
}

TEST(WizardDescriptor, FileRoundTripKeepsQuestionsInOrderWithAnswerAndPrompt) {
    CTempFolder folder;
    const auto original = ThreeQuestions();
    const std::string path = folder.File("Sign.3DW");
    std::string why;
    ASSERT_TRUE(original->SaveToFile(path, &why)) << why;

    // Read into a new descriptor, so nothing can be left over from the one that was saved.
    CWizardDescriptor read;
    ASSERT_TRUE(read.LoadFromFile(path, &why)) << why;
    EXPECT_EQ(read.GetSceneFileName(), "Sign.orv");
    EXPECT_EQ(read.GetDescription(), "Gold sign");
    EXPECT_EQ(read.GetPreview().Width(), 150);
    EXPECT_EQ(read.GetPreview().Height(), 75);
    ASSERT_EQ(read.GetQuestions().size(), 3u);
    const char* const expected[][3] = {
        {"OBJECT_1", "Your name?", "Alice"}, {"OBJECT_2,OBJECT_3", "Town?", "Paris"}, {"OBJECT_4", "Year?", "1999"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.GetQuestions()[i]->GetTargets(), expected[i][0]);
        EXPECT_EQ(read.GetQuestions()[i]->GetPrompt(), expected[i][1]);
        EXPECT_EQ(read.GetQuestions()[i]->GetAnswer(), expected[i][2]);
    }
}

TEST(WizardDescriptor, QuestionBodyStoresAnswerBeforePrompt) {
    CWizardDescriptor d;
    d.AddQuestion(CWizardQuestion("T", "P", "A"));
    const std::vector<uint8_t> bytes = d.ToBytes();
    // count (2), class tag 0xFFFF, schema (2), name length (2) + "CWizardQuestion", then the body.
    const std::string className = "CWizardQuestion";
    // 2 + 2 + 2 + 2 + 15 letters = 23, the offset of the first byte after the class name.
    const size_t body = 2 + 2 + 2 + 2 + className.size();
    ASSERT_GT(bytes.size(), body + 10);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 8 + std::ptrdiff_t(className.size())), className);
    // The question's version 12 as four bytes, low byte first, then answer, prompt and target,
    // each behind a length byte. This is the reverse of the constructor's order. The last four
    // bytes are no longer the question's: they are the descriptor's own version, which follows the
    // list.
    const std::vector<uint8_t> expectedBody = {12, 0, 0, 0, 1, 'A', 1, 'P', 1, 'T', 12, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + std::ptrdiff_t(body),
                                   bytes.begin() + std::ptrdiff_t(body + expectedBody.size())),
              expectedBody);
}

TEST(WizardDescriptor, NoQuestionsReadsCountZeroThenVersionNameDescriptionPicture) {
    CWizardDescriptor d;
    d.SetSceneFileName("S.orv");
    d.SetDescription("D");
    const std::vector<uint8_t> bytes = d.ToBytes();
    // Two bytes of count, four of version, then the name (length 5) and the description (length
    // 1): 14 bytes before the picture.
    const std::vector<uint8_t> head = {0, 0, 12, 0, 0, 0, 5, 'S', '.', 'o', 'r', 'v', 1, 'D'};
    ASSERT_GT(bytes.size(), head.size() + 4);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(head.size())), head);
    CWizardDescriptor read;
    read.ReadBytes(bytes.data(), bytes.size());
    EXPECT_TRUE(read.GetQuestions().empty());
    EXPECT_EQ(read.GetDescription(), "D");
}

TEST(WizardDescriptor, CopyIsDeepAndIndependent) {
    const auto original = ThreeQuestions();
    const auto copy = original->Copy();
    // Changes the copy only; if the two shared their questions, the original's answer would change
    // as well.
    copy->GetQuestion(0).SetAnswer("Bob");
    EXPECT_EQ(original->GetQuestions()[0]->GetAnswer(), "Alice");
    EXPECT_EQ(copy->GetQuestions()[1]->GetPrompt(), "Town?");
    EXPECT_EQ(copy->GetSceneFileName(), "Sign.orv");
    EXPECT_EQ(copy->GetDescription(), "Gold sign");
    EXPECT_EQ(copy->GetVersion(), 12);
    // The same picture size at another address: the preview is copied, not shared.
    EXPECT_NE(&copy->GetPreview(), &original->GetPreview());
    EXPECT_EQ(copy->GetPreview().Width(), 150);
}

TEST(WizardDescriptor, MissingFileIsRefusedWithItsPath) {
    CWizardDescriptor d;
    std::string why;
    EXPECT_FALSE(d.LoadFromFile("/nonexistent/folder/x.3DW", &why));
    EXPECT_NE(why.find("/nonexistent/folder/x.3DW"), std::string::npos);
}

// Every truncation of a good template, and a set of hand-made damages: each is refused with
// a message naming the file, and the descriptor keeps what it held.
TEST(WizardDescriptor, DamagedFilesAreRefusedAndLeaveTheDescriptorAsItWas) {
    CTempFolder folder;
    const std::vector<uint8_t> good = ThreeQuestions()->ToBytes();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> cases;
    // Cuts at every length from 0 to 120, then every 97 bytes (217, 314 and so on), which keeps
    // the number of cases small over the long picture data. The full length is never reached, so
    // each case is incomplete.
    for (size_t n = 0; n < good.size(); n += (n < 120 ? 1 : 97))
        cases.push_back({"truncated at " + std::to_string(n),
                         std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(n))});
    // The count promises far more questions than eight bytes can hold, so reading must end in a
    // refusal.
    cases.push_back({"huge count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0}});
    // A well-formed class record whose name, "CXY", no class has.
    cases.push_back({"unknown class", {1, 0, 0xFF, 0xFF, 1, 0, 3, 0, 'C', 'X', 'Y', 12, 0, 0, 0}});
    // Names a class that does exist but is not a question, so knowing the name is not enough to
    // accept the object.
    cases.push_back({"class that is not a question",
                     {1, 0, 0xFF, 0xFF, 1, 0, 9, 0, 'C', '3', 'D', 'B', 'i', 't', 'm', 'a', 'p', 0, 0, 0, 0}});
    // A zero tag in place of an object stands for a null pointer, which the question list must not
    // take in.
    cases.push_back({"null question", {1, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    std::vector<uint8_t> badJpeg = CWizardDescriptor().ToBytes();
    // Takes 30 bytes off the end, where the picture lies, while the fields before it stay intact.
    badJpeg.resize(badJpeg.size() > 40 ? badJpeg.size() - 30 : badJpeg.size());
    cases.push_back({"picture shorter than its count", badJpeg});
    std::vector<uint8_t> noise(4000);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = uint8_t(i * 131 + 7);
    cases.push_back({"noise", noise});

    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder.File("bad.3DW");
        WriteBytes(path, bytes);
        CWizardDescriptor d;
        // Set before the load, so a reader that filled in the descriptor field by field would be
        // caught: the new values may be taken over only once the whole file has been read.
        d.SetDescription("kept");
        std::string why;
        EXPECT_FALSE(d.LoadFromFile(path, &why));
        EXPECT_NE(why.find(path), std::string::npos);
        // The message must call the file damaged as well as name it, which sets this case apart
        // from a file that cannot be opened.
        EXPECT_NE(why.find("damaged"), std::string::npos) << why;
        EXPECT_EQ(d.GetDescription(), "kept");
        EXPECT_TRUE(d.GetQuestions().empty());
    }
}

TEST(WizardDescriptor, FailedSaveKeepsThePreviousFile) {
    CTempFolder folder;
    const std::string path = folder.File("Sign.3DW");
    ASSERT_TRUE(ThreeQuestions()->SaveToFile(path));
    CWizardDescriptor other;
    std::string why;
    // Saving does not create missing folders; it fails and gives a reason.
    EXPECT_FALSE(other.SaveToFile(folder.File("no/such/folder/x.3DW"), &why));
    EXPECT_FALSE(why.empty());
    // Read back from disk, to show that the template saved first is still whole.
    CWizardDescriptor read;
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.GetQuestions().size(), 3u);
}
