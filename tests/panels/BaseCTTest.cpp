/*
 * Tests the two services of CBaseCT: static getters that find tabs and the main window, and
 * recorders that pass a state to the document. The getters depend on a palette manager shared by
 * the program, while the recorders use the document given to the constructor. CRecordingDocument
 * keeps what it receives as pairs of a kind and a number.
 */
#include <QTest>

#include "tests/panels/PanelsTestSupport.h"
#include "panels/CBaseCT.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"

namespace {

TEST_F(PanelsTest, TheGettersFindEveryTabThroughTheProgramsManager) {
    using Getter = CTabWindow* (*)();
    struct CCase {
        Getter get;
        int id;
    };
    // Each getter is paired with the id its tab must report, so two getters returning each other's
    // tabs would be caught.
    const CCase cases[] = {
        {&CBaseCT::GetTextTab, PanelId::kText},       {&CBaseCT::GetProfileTab, PanelId::kProfile},
        {&CBaseCT::GetMaterialTab, PanelId::kProperty}, {&CBaseCT::GetToolsTab, PanelId::kTools},
        {&CBaseCT::GetColourTab, PanelId::kColour},   {&CBaseCT::GetLibraryTab, PanelId::kLibrary},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(c.get(), nullptr) << c.id;  // no manager yet
    EXPECT_EQ(CBaseCT::GetMainWindow(), nullptr);

    // Made only after the null checks above, which need a program without a manager.
    CPaletteManager& manager = MakePalettes();
    // A hidden tab is found too.
    manager.HideTab(*manager.FindTabWindow(PanelId::kProfile));
    for (const CCase& c : cases) {
        CTabWindow* tab = c.get();
        ASSERT_NE(tab, nullptr) << c.id;
        EXPECT_EQ(tab->GetId(), c.id);
    }
    EXPECT_TRUE(CBaseCT::GetProfileTab()->IsHidden());
    EXPECT_EQ(CBaseCT::GetMainWindow(), m_owner.get());
}

TEST_F(PanelsTest, EachRecorderRecordsOneEntryUnderItsName) {
    CBaseCT target(&m_document, m_view.get());
    EXPECT_EQ(target.GetDocument(), &m_document);
    EXPECT_EQ(target.GetView(), m_view.get());
    C3DScene& scene = m_document.GetScene();
    // The number passed in must arrive unchanged, and the order of the calls is the order of the
    // recorded entries.
    EXPECT_TRUE(target.RecordObjectState(*scene.GetCamera(), 48));
    EXPECT_TRUE(target.RecordLightState(*scene.GetFloodlight(), 70));
    EXPECT_TRUE(target.RecordCameraState(51));
    using CEntry = CRecordingDocument::CEntry;
    EXPECT_EQ(m_document.recorded,
              (std::vector<CEntry>{{"object", 48}, {"light", 70}, {"camera", 51}}));

    // Without a document nothing is recorded, and the caller learns it.
    CBaseCT orphan;
    EXPECT_FALSE(orphan.RecordCameraState(51));
    EXPECT_FALSE(orphan.RecordLightState(*scene.GetFloodlight(), 70));
    // Still the three entries from before, so the refused calls did not reach the other target's
    // document.
    EXPECT_EQ(m_document.recorded.size(), 3u);
}

}  // namespace
