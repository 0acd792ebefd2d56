// The scoped edit: whatever an edit does in between, it is one undo step, it leaves the
// document modified only when it changed something, and the view hears of it once, when
// the outermost edit ends (also when the caller leaves by an exception). Each of the
// document's own edits and the clipboard's pastes goes through it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/CClipboardPaste.h"
#include "document/ClipboardFormats.h"
#include "document/undo/UndoNames.h"
#include "scene/C3DCamera.h"
#include "scene/C3DCube.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DText.h"
#include "picture/CPicture.h"
#include "picture/PackedDib.h"
#include "tests/document/DocumentTestSupport.h"

using DocumentTestSupport::CBoxObject;
using DocumentTestSupport::CDocumentTest;

namespace {

class ScopedEditTest : public CDocumentTest {
protected:
    size_t Steps() { return Doc().GetUndoStack().GetUndoCount(); }
    size_t Notices() const { return m_view.notices.size(); }
};

TEST_F(ScopedEditTest, NestedEditsAreOneStepAndOneNoticeWhenTheOutermostEnds) {
    CBoxObject* box = AddBox();
    const C3DColour before = box->GetMaterial().diffuse;
    {
        const CDocumentEdit outer = Doc().Edit(UndoName::kColorChange);
        Doc().RecordObjectState(*box, UndoName::kAspectRatio);
        {
            const CDocumentEdit inner = Doc().Edit(0, EDocumentChange::kLayout);
            Doc().RecordCamera(UndoName::kAspectRatio);
            box->SetDiffuseColour(C3DColour(1, 0, 0));
            Doc().Refresh();
        }
        // The inner edit joined the outer one: nothing is finished yet.
        EXPECT_EQ(Notices(), 0u);
        EXPECT_EQ(Steps(), 0u);
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_TRUE(Doc().IsEditing());
        EXPECT_TRUE(Doc().GetRenderer().IsRenderingHeld());
    }
    EXPECT_FALSE(Doc().IsEditing());
    EXPECT_FALSE(Doc().GetRenderer().IsRenderingHeld());
    EXPECT_EQ(Steps(), 1u);
    // The name the edit was opened with, not its first entry's.
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Color Change");
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_EQ(Notices(), 1u);
    EXPECT_TRUE(m_view.notices[0].modified);
    EXPECT_EQ(m_view.notices[0].change, EDocumentChange::kAll);
    // The colour panel was told once, at the end.
    EXPECT_EQ(m_frame.colours.size(), 1u);

    // The whole step undoes at once.
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(box->GetMaterial().diffuse, before);
    EXPECT_EQ(Notices(), 2u);
}

TEST_F(ScopedEditTest, WhatAnEditChangesDecidesTheModifiedFlagAndTheNotice) {
    struct CCase {
        const char* name;
        std::function<void(COrviaDoc&, const CDocumentEdit&, C3DSceneObject&)> body;
        bool modified;
        size_t steps;
        size_t notices;
    };
    const CCase cases[] = {
        {"nothing", [](COrviaDoc&, const CDocumentEdit&, C3DSceneObject&) {}, false, 0, 0},
        // A change no undo entry records (the backdrop colour) still counts.
        {"a marked change",
         [](COrviaDoc& doc, const CDocumentEdit& edit, C3DSceneObject&) {
             doc.GetScene().SetBackgroundColour(C3DColour(0, 0, 1));
             edit.MarkChanged();
         },
         true, 0, 1},
        {"a record",
         [](COrviaDoc& doc, const CDocumentEdit&, C3DSceneObject& box) {
             doc.RecordObjectState(box, UndoName::kColorChange);
         },
         true, 1, 1},
        // Only a redraw: shown, but the document is as it was.
        {"a refresh", [](COrviaDoc& doc, const CDocumentEdit&, C3DSceneObject&) { doc.Refresh(); }, false, 0, 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDocument();
        m_view.notices.clear();
        C3DSceneObject* box = AddBox();
        {
            const CDocumentEdit edit = Doc().Edit();
            c.body(Doc(), edit, *box);
        }
        EXPECT_EQ(Doc().IsModified(), c.modified);
        EXPECT_EQ(Steps(), c.steps);
        ASSERT_EQ(Notices(), c.notices);
        if (c.notices) {
            EXPECT_EQ(m_view.notices[0].modified, c.modified);
        }
    }
}

TEST_F(ScopedEditTest, AnEditEndsWhenItsCallerLeavesByAnException) {
    CBoxObject* box = AddBox();
    EXPECT_THROW(
        {
            const CDocumentEdit edit = Doc().Edit();
            Doc().RecordObjectState(*box, UndoName::kColorChange);
            throw std::runtime_error("the edit fails half-way");
        },
        std::runtime_error);
    EXPECT_FALSE(Doc().IsEditing());
    EXPECT_EQ(Doc().GetUndoStack().GetNesting(), 0);
    EXPECT_FALSE(Doc().GetRenderer().IsRenderingHeld());
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Notices(), 1u);
    // The history works on: the next edit is a step of its own.
    {
        const CDocumentEdit edit = Doc().Edit();
        Doc().RecordObjectState(*box, UndoName::kColorChange);
    }
    EXPECT_EQ(Steps(), 2u);
}

TEST_F(ScopedEditTest, InsertObjectSizesFitsPlacesRecordsAndSelectsInOneStep) {
    std::vector<float> scaleWhenFitted;
    auto cube = std::make_unique<C3DCube>();
    cube->SetTranslation(C3DVec(5, 0, 0));
    C3DSceneObject* added = Doc().InsertObject(std::move(cube), UndoName::InsertNameId(kTypeCube),
                                               CInsertPlacement::AsMade([&](C3DSceneObject& object) {
                                                   scaleWhenFitted.push_back(object.GetTransform().scale.x);
                                               }));
    ASSERT_NE(added, nullptr);
    // The fitting sees the object at its standard size, after the scene sized it.
    ASSERT_EQ(scaleWhenFitted.size(), 1u);
    EXPECT_EQ(scaleWhenFitted[0], added->GetTransform().scale.x);
    C3DBox box;
    added->GetBoundingBox(box);
    EXPECT_NEAR(box.max.x - box.min.x, 7.0f, 0.2f);
    // Placed where it was made.
    EXPECT_EQ(added->GetTransform().translation.x, 5.0f);
    EXPECT_EQ(Scene().GetSelection(), added);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Insert Cube");
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_EQ(Notices(), 1u);
    EXPECT_TRUE(Has(m_view.notices[0].change, EDocumentChange::kSelection));

    EXPECT_EQ(Doc().InsertObject(nullptr, 0, CInsertPlacement::AsMade()), nullptr);
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(Doc().Undo());
    EXPECT_TRUE(Scene().GetObjects().empty());
}

// Each of the document's edits and each paste: one step (none for the backdrop colour), the
// document modified, one notice.
TEST_F(ScopedEditTest, EveryDocumentEditIsOneStepOneNoticeAndMarksTheDocumentModified) {
    CPicture picture;
    picture.Allocate(6, 3, 24, 90);
    const std::vector<uint8_t> dib = PackedDib::FromPicture(picture, 24, 96);
    const std::vector<uint8_t> cubeBytes = ClipboardFormats::WriteObject(C3DCube());
    struct CCase {
        const char* name;
        bool selectBox;
        std::function<void(COrviaDoc&, CClipboardPaste&)> edit;
        size_t steps;
    };
    const CCase cases[] = {
        {"delete", true, [](COrviaDoc& doc, CClipboardPaste&) { doc.DeleteSelection(); }, 1},
        {"colour of the object", true, [](COrviaDoc& doc, CClipboardPaste&) { doc.ChangeColour(C3DColour(0, 1, 0)); },
         1},
        {"colour of the backdrop", false,
         [](COrviaDoc& doc, CClipboardPaste&) { doc.ChangeColour(C3DColour(0, 1, 0)); }, 0},
        {"extent", false,
         [](COrviaDoc& doc, CClipboardPaste&) {
             doc.ChangeExtent({3000, 1500});
         },
         1},
        {"add text", false, [](COrviaDoc& doc, CClipboardPaste&) { doc.AddText("Hi", "Arial", 0, 0, false); }, 1},
        {"paste object", false, [&](COrviaDoc&, CClipboardPaste& paste) { paste.PasteObject(cubeBytes); }, 1},
        {"paste a new text", false, [](COrviaDoc&, CClipboardPaste& paste) { paste.PasteText("New", "Arial"); }, 1},
        {"paste into the selected text", false,
         [](COrviaDoc& doc, CClipboardPaste& paste) {
             doc.GetScene().SelectObject(doc.GetScene().GetObjects()[1].get());
             paste.PasteText("Other", "Arial");
         },
         1},
        {"paste picture", false, [&](COrviaDoc&, CClipboardPaste& paste) { paste.PastePicture(dib); }, 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDocument();
        CBoxObject* box = AddBox();
        Scene().AddObject(C3DText::CreateForInsert("Old", "Arial"));
        Scene().SelectObject(c.selectBox ? box : nullptr);
        m_view.notices.clear();
        CClipboardPaste paste(Doc());
        c.edit(Doc(), paste);
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Notices(), 1u);
        EXPECT_FALSE(Doc().IsEditing());
    }
}

}  // namespace
