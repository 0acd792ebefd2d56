#include "panels/CBaseCT.h"

#include "document/IEditDocument.h"
#include "panels/PanelIds.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "toolkit/CPalette.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTabStrip.h"
#include "toolkit/CTabWindow.h"

namespace {

CTabWindow* FindTab(int id) {
    CPaletteManager* manager = CPaletteManager::Find(CPaletteManager::kProgramManagerId);
    return manager ? manager->FindTabWindow(id) : nullptr;
}

}  // namespace

CTabWindow* CBaseCT::GetTextTab() { return FindTab(PanelId::kText); }
CTabWindow* CBaseCT::GetProfileTab() { return FindTab(PanelId::kProfile); }
CTabWindow* CBaseCT::GetMaterialTab() { return FindTab(PanelId::kProperty); }
CTabWindow* CBaseCT::GetToolsTab() { return FindTab(PanelId::kTools); }
CTabWindow* CBaseCT::GetColourTab() { return FindTab(PanelId::kColour); }
CTabWindow* CBaseCT::GetLibraryTab() { return FindTab(PanelId::kLibrary); }

QWidget* CBaseCT::GetMainWindow() {
    // The library tab sits in a strip of a palette, and the palette belongs to the main
    // window.
    const CTabWindow* library = GetLibraryTab();
    const CTabStrip* strip = library ? library->GetStrip() : nullptr;
    return strip ? strip->GetPalette().GetManager().GetOwner() : nullptr;
}

C3DText* CBaseCT::GetSelectedText() const {
    C3DBase* selected = m_document ? m_document->GetScene().GetSelection() : nullptr;
    return selected && selected->GetType() == kTypeText ? static_cast<C3DText*>(selected) : nullptr;
}

bool CBaseCT::RecordObjectState(C3DBase& object, int nameId) {
    if (!m_document)
        return false;
    m_document->RecordObjectState(object, nameId);
    return true;
}

bool CBaseCT::RecordLightState(C3DLight& light, int nameId) {
    if (!m_document)
        return false;
    m_document->RecordLight(light, nameId);
    return true;
}

bool CBaseCT::RecordCameraState(int nameId) {
    if (!m_document)
        return false;
    m_document->RecordCamera(nameId);
    return true;
}
