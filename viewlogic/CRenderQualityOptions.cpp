/*
 * Turns a document's embedded-picture quality into dialog state and writes the choice back on OK.
 * The resolution is held as an index into the fixed list, the anti-aliasing as a pass count; both
 * change only in memory until Apply passes them to the document and, where checked, to the
 * settings.
 */
#include "viewlogic/CRenderQualityOptions.h"

#include "settings/CSettingsKey.h"
#include "settings/CSettingsWriteGroup.h"
#include "settings/SettingsNames.h"
#include "viewlogic/RenderQualityCommand.h"

CRenderQualityOptions::CRenderQualityOptions(int resolution, int antiAlias)
    : m_selected(IndexOfResolution(resolution)), m_antiAlias(antiAlias) {
    // GetSelectedResolution indexes the list unchecked, so -1 must not stay here.
    if (m_selected < 0)
        m_selected = 0;
}

std::string CRenderQualityOptions::ResolutionText(int index) {
    if (index < 0 || index >= ResolutionCount())
        return std::string();
    return std::to_string(kResolutions[size_t(index)]);
}

int CRenderQualityOptions::IndexOfResolution(int resolution) {
    for (int i = 0; i < ResolutionCount(); ++i)
        if (kResolutions[size_t(i)] == resolution)
            return i;
    return -1;
}

void CRenderQualityOptions::SelectIndex(int index) {
    if (index >= 0 && index < ResolutionCount())
        m_selected = index;
}

void CRenderQualityOptions::ClickAntiAlias() {
    // A document's 3 passes count as on: the first click gives 1, the next 4.
    m_antiAlias = IsAntiAliasOn() ? kAntiAliasOff : kAntiAliasOn;
}

void CRenderQualityOptions::Apply(IRenderQualityDocument& document, CSettingsKey* settings) const {
    const int resolution = GetSelectedResolution();
    // With 72 in the document the first entry, 40, is selected, so an untouched dialog still
    // writes 40.
    if (resolution != document.GetEmbeddedResolution())
        document.SetEmbeddedResolution(resolution);
    // A document may hold another pass count (3, say); "On" stands for 4.
    const int antiAlias = IsAntiAliasOn() ? kAntiAliasOn : kAntiAliasOff;
    document.SetEmbeddedAntiAlias(antiAlias);
    if (!settings)
        return;
    const CSettingsWriteGroup group(*settings);
    if (m_resolutionAsDefault)
        settings->WriteNumber(kSectionSettings, kValueOLEResolution, resolution);
    if (m_antiAliasAsDefault)
        settings->WriteNumber(kSectionSettings, kValueOLEAntiAlias, antiAlias);
}
