#include <QTest>

#include "tests/panels/PanelsTestSupport.h"
#include "panels/CBaseCT.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"

namespace {

// A target drives the panel it was given, and lets go of it when the panel goes.
TEST_F(PanelsTest, ATargetDrivesThePanelItWasGivenWhileThePanelLives) {
    CBaseCT target(&m_document, m_view.get());
    EXPECT_EQ(target.GetPanel(), nullptr);
    CPaletteManager& manager = MakePalettes();
    CTabWindow* profile = manager.FindTabWindow(PanelId::kProfile);
    ASSERT_NE(profile, nullptr);
    target.SetPanel(profile);
    EXPECT_EQ(target.GetPanel(), profile);
    // Hidden, the panel is still the target's.
    manager.HideTab(*profile);
    EXPECT_EQ(target.GetPanel(), profile);
    CPaletteManager::Destroy(CPaletteManager::kProgramManagerId);
    EXPECT_EQ(target.GetPanel(), nullptr);
}

TEST_F(PanelsTest, EachRecorderRecordsOneEntryUnderItsName) {
    CBaseCT target(&m_document, m_view.get());
    EXPECT_EQ(target.GetDocument(), &m_document);
    EXPECT_EQ(target.GetView(), m_view.get());
    C3DScene& scene = m_document.GetScene();
    EXPECT_TRUE(target.RecordObjectState(*scene.GetCamera(), 48));
    EXPECT_TRUE(target.RecordLightState(*scene.GetFloodlight(), 70));
    EXPECT_TRUE(target.RecordCameraState(51));
    using CEntry = CRecordingDocument::CEntry;
    EXPECT_EQ(m_document.recorded, (std::vector<CEntry>{{"object", 48}, {"light", 70}, {"camera", 51}}));

    // Without a document nothing is recorded, and the caller learns it.
    CBaseCT orphan;
    EXPECT_FALSE(orphan.RecordCameraState(51));
    EXPECT_FALSE(orphan.RecordLightState(*scene.GetFloodlight(), 70));
    EXPECT_EQ(m_document.recorded.size(), 3u);
}

}  // namespace
