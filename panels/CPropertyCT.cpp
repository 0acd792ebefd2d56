/*
 * Runs the commands of the panel for shininess, transparency and texture on the selected object,
 * and shows that object's values in the panel. Each change opens a document edit and records the
 * object's state before touching it, which makes it one undo step. Import first asks for a file
 * through ITextureImportUi, so the dialogs can be replaced, and remembers folder and file type in
 * the settings if there are any. The panel and the selection are looked up anew for each command,
 * and either may be null.
 */
#include "panels/CPropertyCT.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <cmath>

#include "commands/CCmdUI.h"
#include "document/IEditDocument.h"
#include "panels/CPropertyTabWindow.h"
#include "panels/LookPanelIds.h"
#include "resources/strings/DocumentStringIds.h"
#include "resources/strings/ExportStringIds.h"
#include "resources/strings/LookPanelStringIds.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DTexture.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsNames.h"
#include "toolkit/CTPNumberEdit.h"
#include "toolkit/CTPSlider.h"
#include "view/COrviaView.h"
#include "viewlogic/ExportFileTypes.h"

namespace {

// Held at file level and therefore shared by all CPropertyCT objects; -1 until SetFrequency has
// applied a number, and again after ResetLastFrequency.
int g_lastFrequency = -1;

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// The import dialogs used when the constructor is given none: a Qt file dialog, a warning box and
// the wait cursor.
class CQtImportUi : public ITextureImportUi {
public:
    // Returns false on cancel, with filterIndex and path untouched. On success both hold the
    // user's choice.
    bool ChooseFile(const std::string& filter, const std::string& folder, int& filterIndex,
                    std::string& path) override {
        QStringList filters;
        for (const ExportFileTypes::CFilter& f : ExportFileTypes::ParseFilterString(filter))
            filters << QString::fromStdString(f.description + " (" + f.pattern + ")");
        QFileDialog dialog(QApplication::activeWindow(), Text(LookPanelString::kImportTitle),
                           QString::fromStdString(folder));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        // filterIndex counts from 1, so 3 selects filters[2]. A number out of range, perhaps from
        // the settings, leaves the dialog's own first choice.
        if (filterIndex >= 1 && filterIndex <= filters.size())
            dialog.selectNameFilter(filters[filterIndex - 1]);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = dialog.selectedFiles().first().toStdString();
        // Back to counting from 1: the third filter is found at 2 and stored as 3; a filter not
        // found would give 0.
        filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
        return true;
    }
    void ShowMessage(const std::string& text) override {
        QMessageBox::warning(QApplication::activeWindow(), Text(ExportString::kCaption),
                             QString::fromStdString(text));
    }
    // Qt stacks override cursors, so each BeginWait needs its own EndWait on every path, or the
    // wait cursor stays.
    void BeginWait() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
    void EndWait() override { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// settings may be null, in which case import starts from defaults and remembers nothing. A null
// importUi is replaced by the Qt dialogs.
CPropertyCT::CPropertyCT(IEditDocument* document, COrviaView* view, CSettingsKey* settings,
                         std::unique_ptr<ITextureImportUi> importUi)
    : CBaseCT(document, view),
      m_settings(settings),
      m_ui(importUi ? std::move(importUi) : std::make_unique<CQtImportUi>()) {
    using namespace PropertyControl;
    const auto editable = [this](int, CCmdUI& ui) { ui.Enable(IsEditable()); };
    const auto hasPicture = [this](int, CCmdUI& ui) { ui.Enable(HasTexturePicture()); };
    Map(
        kShininess, [this](int) { SetShininess(); }, editable);
    Map(
        kTransparency, [this](int) { SetTransparency(); }, editable);
    Map(
        kImport, [this](int) { ImportTexture(); }, editable);
    Map(
        kFrequency, [this](int) { SetFrequency(); }, hasPicture);
    Map(
        kTextureOn, [this](int) { ToggleTexture(); },
        [this](int, CCmdUI& ui) {
            ui.Enable(HasTexturePicture());
            const C3DSceneObject* object = Selected();
            ui.SetCheck(object && object->GetTextureOn() != 0);
        });
    // The labels do nothing when run; they are mapped so that they are greyed together with the
    // controls they name.
    for (int label : {kShininessLabel, kTransparencyLabel, kTextureLabel, kFrequencyLabel})
        Map(
            label, [](int) {}, editable);
}

CPropertyCT::~CPropertyCT() = default;

int CPropertyCT::GetLastFrequency() {
    return g_lastFrequency;
}
void CPropertyCT::ResetLastFrequency() {
    g_lastFrequency = -1;
}

CPropertyTabWindow* CPropertyCT::Panel() const {
    return qobject_cast<CPropertyTabWindow*>(GetPanel());
}

// Null without a document as well as without a selection, so a non-null result also proves that
// GetDocument() can be used.
C3DSceneObject* CPropertyCT::Selected() const {
    return GetDocument() ? GetDocument()->GetScene().GetSelectedObject() : nullptr;
}

// Needs a selected object that is not of type kTypeVRML, and the scene out of spotlight mode.
bool CPropertyCT::IsEditable() const {
    const C3DSceneObject* object = Selected();
    return object && !GetDocument()->GetScene().IsSpotlightMode() && object->GetType() != kTypeVRML;
}

bool CPropertyCT::HasTexturePicture() const {
    const C3DSceneObject* object = Selected();
    return object && object->GetTexture().HasImage();
}

void CPropertyCT::ShowSelection() {
    CPropertyTabWindow* panel = Panel();
    C3DSceneObject* object = Selected();
    if (!panel || !object)
        return;
    // In spotlight mode the preview is emptied and the other controls keep what they showed.
    if (GetDocument()->GetScene().IsSpotlightMode()) {
        panel->GetPreview()->Show(nullptr);
        return;
    }
    panel->GetShininess()->setValue(object->GetShininessPercent());
    // Rounded: the slider's position p was stored as p * 0.01, which truncation would show
    // as p - 1 for a fifth of the positions.
    panel->GetTransparency()->setValue(int(std::lround(object->GetMaterial().transparency * 100)));
    const C3DTexture& texture = object->GetTexture();
    if (texture.HasImage()) {
        // The preview is given the picture only if it shows a different one. The sizes are
        // compared too, because 2 x 8 and 4 x 4 pictures have equally many pixels.
        const C3DBitmap* shown = panel->GetPreview()->GetPicture();
        const C3DBitmap& picture = texture.GetBitmap();
        if (!shown || shown->Width() != picture.Width() || shown->Height() != picture.Height() ||
            shown->Picture().pixels != picture.Picture().pixels)
            panel->GetPreview()->Show(&picture);
        // Showing the stored frequency must not signal a change, which could come back as a
        // frequency command.
        const QSignalBlocker quiet(panel->GetFrequency());
        panel->GetFrequency()->setValue(int(texture.GetScaleS()));
    } else {
        panel->GetPreview()->Show(nullptr);
    }
}

void CPropertyCT::SetShininess() {
    CPropertyTabWindow* panel = Panel();
    C3DSceneObject* object = Selected();
    if (!panel || !object)
        return;
    // The slider's position, not its value: as in the Bevel panel, the value may still lag behind
    // when the command arrives.
    const int p = panel->GetShininess()->sliderPosition();
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*object, UndoName::kShininess);
    object->SetShininess(p);
}

void CPropertyCT::SetTransparency() {
    CPropertyTabWindow* panel = Panel();
    C3DSceneObject* object = Selected();
    if (!panel || !object)
        return;
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*object, UndoName::kTransparency);
    const int p = panel->GetTransparency()->sliderPosition();
    // Percent to fraction: position 35 is stored as about 0.35, and ShowSelection multiplies by
    // 100 and rounds to get 35 back.
    object->SetTransparency(float(p) * 0.01f);
    // The new transparency can change what has to be sorted, so this follows the change and comes
    // before the edit ends and the scene is drawn.
    GetDocument()->GetRenderer().SortTransparent();
}

void CPropertyCT::ImportTexture() {
    C3DSceneObject* object = Selected();
    if (!object || GetDocument()->GetScene().IsSpotlightMode())
        return;
    std::string folder;
    int filterIndex = kDefaultLastImportFormat;
    if (m_settings) {
        m_settings->ReadString(kSectionDirectories, kValueImportDir, folder);
        filterIndex = m_settings->ReadNumberOrWriteDefault(kSectionImportExport, kValueLastImportFormat,
                                                           kDefaultLastImportFormat);
    }
    // The seven types, then every picture the picture layer reads (PNG among them).
    const std::string filter =
        ExportFileTypes::FilterString() + StringTable::Load(LookPanelString::kAllPicturesFilter);
    std::string path;
    // Cancelling leaves no trace: neither the settings nor the undo list has been touched yet.
    if (!m_ui->ChooseFile(filter, folder, filterIndex, path))
        return;
    // Remembered as soon as a file is chosen, so the next import starts in the same folder even if
    // this file can't be loaded.
    if (m_settings) {
        m_settings->WriteNumber(kSectionImportExport, kValueLastImportFormat, filterIndex);
        m_settings->WriteString(kSectionDirectories, kValueImportDir, ExportFileTypes::ExportFolder(path));
    }
    // Recorded before loading: a failed import leaves this step, which changes nothing.
    // The message waits until the edit has ended and the scene is drawn.
    std::string message;
    {
        const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
        RecordObjectState(*object, UndoName::kImportTexture);
        m_ui->BeginWait();
        // The leading :: is needed: inside the class the plain name finds the member function, not
        // the loader.
        CTextureImport imported = ::ImportTexture(path, GetDocument()->GetRenderer().GetMaxTextureSize());
        if (imported.texture) {
            // The preview comes first because the next statement moves the texture away, after
            // which imported.texture is null.
            if (CPropertyTabWindow* panel = Panel())
                panel->GetPreview()->Show(&imported.texture->GetBitmap());
            object->SetTexture(std::move(imported.texture), GetDocument()->GetScene().GetViewTextures());
            m_ui->EndWait();
            return;
        }
        m_ui->EndWait();
        // Taken out of the block because imported ends with it, while the text is shown only
        // afterwards.
        message = std::move(imported.message);
    }
    m_ui->ShowMessage(message);
}

void CPropertyCT::SetFrequency() {
    CPropertyTabWindow* panel = Panel();
    C3DSceneObject* object = Selected();
    if (!panel || !object)
        return;
    const int n = panel->GetFrequency()->value();
    if (n == g_lastFrequency)
        return;
    // The inner block ends the edit before EndWait, so the wait cursor also covers the work done
    // when the edit closes.
    m_ui->BeginWait();
    {
        const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
        RecordObjectState(*object, UndoName::kTextureFrequency);
        object->GetTexture().SetFrequency(float(n));
        // Comes after the new frequency is set and inside the edit, so the object's nodes are up
        // to date when the scene is drawn.
        object->UpdateNodes();
    }
    m_ui->EndWait();
    g_lastFrequency = n;
}

void CPropertyCT::ToggleTexture() {
    C3DSceneObject* object = Selected();
    if (!object)
        return;
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*object, UndoName::kTextureOn);
    // Turning the texture off leaves the preview as it is; turning it on shows the object's
    // picture again. The command is enabled only for an object that has a picture.
    if (object->GetTextureOn()) {
        object->ApplyTexture(0);
    } else {
        object->ApplyTexture(1);
        if (CPropertyTabWindow* panel = Panel())
            panel->GetPreview()->Show(&object->GetTexture().GetBitmap());
    }
}
