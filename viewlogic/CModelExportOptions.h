#pragma once
// The Export Model dialog's decisions, without a window: the model type, the height in
// millimetres (asked for the print types only), all objects or the selection (offered only
// when something is selected), the save dialog's filter and the suffix a name gets. The
// dialog shows this state and passes the user's clicks and typing in.

#include <string>
#include <vector>

#include "modelexport/ModelExport.h"

class CModelExportOptions {
public:
    struct CType {
        EModelFormat format;
        const char* label;   // as the dialog and the save dialog's filter show it
        const char* suffix;  // with its dot
    };
    // In the order the dialog lists them.
    static const std::vector<CType>& Types();
    static const CType& TypeOf(EModelFormat format);

    explicit CModelExportOptions(bool hasSelection);

    void ChooseType(EModelFormat format);
    EModelFormat GetType() const { return m_type; }
    // The height is asked for the print types only.
    bool IsHeightEnabled() const { return IsPrintFormat(m_type); }

    // The height box's text: true and taken when it is millimetres in range, false (and
    // the height kept) otherwise.
    bool TakeHeightText(const std::string& text);
    std::string GetHeightText() const;
    float GetHeightMm() const { return m_heightMm; }

    bool IsSelectionChoiceEnabled() const { return m_hasSelection; }
    // Ignored without a selection.
    void ChooseSelectionOnly(bool on);
    bool IsSelectionOnly() const { return m_selectionOnly; }

    // "glTF binary (*.glb)" for the save dialog.
    std::string FileFilter() const;
    // The chosen path with the type's suffix added when it has another (or none).
    std::string PathWithSuffix(const std::string& path) const;
    CModelExportRequest Request(const std::string& path) const;

private:
    EModelFormat m_type = EModelFormat::kGlb;
    float m_heightMm = CModelExportRequest().heightMm;
    bool m_hasSelection = false;
    bool m_selectionOnly = false;
};
