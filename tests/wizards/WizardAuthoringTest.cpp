/*
 * Checks the steps that turn a scene document into a wizard template: whether the document may
 * become one, how its text objects get the names that questions refer to, and which file name and
 * preview the new template starts with. The naming works on the scene's object list, so the
 * position of an object in that list decides its name.
 */
#include <gtest/gtest.h>

#include "resources/strings/WizardStringIds.h"
#include "picture/C3DBitmap.h"
#include "wizards/CWizardDescriptor.h"
#include "wizards/WizardAuthoring.h"
#include "WizardTestSupport.h"

using namespace WizardTestSupport;

TEST(WizardAuthoring, PreviewSizeFollowsTheAspectRatio) {
    // The longer side is 150 and the other follows from the ratio: 1.5 gives 150 / 1.5 = 100 high,
    // 0.7 gives 150 * 0.7 = 105 wide. The last case shows that a side never shrinks below 1.
    struct {
        float aspect;
        int width, height;
    } const cases[] = {{2.0f, 150, 75},  {0.5f, 75, 150},  {1.0f, 150, 150},
                       {1.5f, 150, 100}, {0.7f, 105, 150}, {1e6f, 150, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        const WizardAuthoring::CPreviewSize size = WizardAuthoring::PreviewSize(c.aspect);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

TEST(WizardAuthoring, TextsAreNamedAfterTheirListPosition) {
    auto doc = NewDocument();
    // The cube takes position 0, so the first text becomes OBJECT_1: the number counts all
    // objects, not just texts.
    doc->GetScene().AddObject(std::make_unique<C3DCube>());
    AddNamedText(*doc, "One", "");
    AddNamedText(*doc, "Two", "whatever");
    // A name already given, here "whatever", is overwritten as well.
    EXPECT_TRUE(WizardAuthoring::NameTextObjects(doc->GetScene()));
    const auto& objects = doc->GetScene().GetObjects();
    EXPECT_EQ(objects[0]->GetName(), "");
    EXPECT_EQ(objects[1]->GetName(), "OBJECT_1");
    EXPECT_EQ(objects[2]->GetName(), "OBJECT_2");
    const auto entries = WizardAuthoring::TextObjectEntries(doc->GetScene());
    // The entries list only texts, so entry 1 is the object at position 2.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].text, "Two");
    EXPECT_EQ(entries[1].name, "OBJECT_2");
}

TEST(WizardAuthoring, SceneWithoutTextsNamesNothing) {
    auto doc = NewDocument();
    doc->GetScene().AddObject(std::make_unique<C3DCube>());
    EXPECT_FALSE(WizardAuthoring::NameTextObjects(doc->GetScene()));
}

TEST(WizardAuthoring, TargetsAndTemplatePath) {
    EXPECT_EQ(WizardAuthoring::JoinTargets({"OBJECT_1", "OBJECT_2"}), "OBJECT_1,OBJECT_2");
    EXPECT_EQ(WizardAuthoring::JoinTargets({}), "");
    EXPECT_EQ(WizardAuthoring::TemplatePathFor("/s/Sign.orv"), "/s/Sign.3DW");
    // The dot belongs to the folder, so the extension is appended and the folder name stays whole.
    EXPECT_EQ(WizardAuthoring::TemplatePathFor("/my.scenes/Sign"), "/my.scenes/Sign.3DW");
}

TEST(WizardAuthoring, OnlyASavedUnchangedDocumentMayBecomeATemplate) {
    CTempFolder folder;
    auto doc = NewDocument();
    EXPECT_EQ(WizardAuthoring::CheckCanAuthor(*doc), int(WizardString::kMustBeSaved));  // never saved
    AddNamedText(*doc, "x", "");
    ASSERT_TRUE(doc->Save(folder.File("a.orv")));
    // 0 means the document may become a template; any other result is the id of the message to
    // show.
    EXPECT_EQ(WizardAuthoring::CheckCanAuthor(*doc), 0);
    AddNamedText(*doc, "y", "");
    EXPECT_EQ(WizardAuthoring::CheckCanAuthor(*doc), int(WizardString::kMustBeSaved));
}

TEST(WizardAuthoring, TemplateTakesTheDocumentsFileNameAndARenderedPreview) {
    CTempFolder folder;
    auto doc = NewDocument();
    AddNamedText(*doc, "Title", "");
    ASSERT_TRUE(doc->Save(folder.File("Sign.orv")));
    // The template keeps the file name without its folder.
    const auto descriptor = WizardAuthoring::BeginTemplate(*doc);
    EXPECT_EQ(descriptor->GetSceneFileName(), "Sign.orv");
    const WizardAuthoring::CPreviewSize size = WizardAuthoring::PreviewSize(doc->GetScene().GetAspectRatio());
    EXPECT_EQ(descriptor->GetPreview().Width(), size.width);
    EXPECT_EQ(descriptor->GetPreview().Height(), size.height);
}
