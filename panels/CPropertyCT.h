#pragma once
// The Material panel's command target: the selected object's shininess, transparency,
// texture picture (Import), texture frequency and texture on or off, each one undo step
// under its name. It reads the Material panel's controls and, when the view asks the
// panels to follow the selection, fills them in from it.
//
// Import asks for the file and shows its messages through ITextureImportUi, so tests
// answer for the user. The settings remember the import folder ("Directories"/"ImportDir")
// and the file type chosen last ("Import/Export"/"LastImportFormat").

#include <memory>
#include <string>

#include "panels/CBaseCT.h"

class CPropertyTabWindow;
class CSettingsKey;
class C3DSceneObject;

class ITextureImportUi {
public:
    virtual ~ITextureImportUi() = default;
    // The open dialog on `filter` ("description|pattern|..."), starting in `folder` with the
    // 1-based type `filterIndex`; false when cancelled, else the path and the type chosen.
    virtual bool ChooseFile(const std::string& filter, const std::string& folder, int& filterIndex,
                            std::string& path) = 0;
    // A message box with the exclamation icon.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
};

class CPropertyCT : public CBaseCT {
public:
    // `settings` (the per-user key) may be null: the dialog then starts in the current
    // folder with the first type and remembers nothing. `ui` defaults to the Qt dialogs.
    CPropertyCT(IEditDocument* document, COrviaView* view, CSettingsKey* settings,
                std::unique_ptr<ITextureImportUi> ui = nullptr);
    ~CPropertyCT() override;

    // Whether the selection's material can be edited: an object, no spotlight mode, no
    // VRML model.
    bool IsEditable() const;
    // The last frequency the frequency command applied (whichever object it was); -1 at
    // first.
    static int GetLastFrequency();
    static void ResetLastFrequency();

protected:
    // Fills the Material panel in from the selection.
    void ShowSelection() override;

private:
    CPropertyTabWindow* Panel() const;
    C3DSceneObject* Selected() const;
    bool HasTexturePicture() const;
    void SetShininess();
    void SetTransparency();
    void ImportTexture();
    void SetFrequency();
    void ToggleTexture();

    CSettingsKey* m_settings;
    std::unique_ptr<ITextureImportUi> m_ui;
};
