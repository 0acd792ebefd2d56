/*
 * Runs the Library panel: five category buttons over a picture list, with Add, Rename and Delete
 * below. m_store holds the items of the current category and m_list shows them, so a change to the
 * store is followed by a Refill of the list and a refresh of the buttons. While the panel is
 * attached, button presses and button states go through Send and Query; otherwise the panel calls
 * its own methods. Open chooses the first category to show, and Attach supplies the document, view
 * and host that adding from the scene and dropping into it need.
 */
#include "panels/CLibraryTabWindow.h"

#include <QIcon>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QButtonGroup>
#include <QVBoxLayout>

#include "base/CFilePath.h"
#include "commands/CCmdUI.h"
#include "document/IEditDocument.h"
#include "gallery/GalleryPreview.h"
#include "panels/CGalleryList.h"
#include "panels/LibraryPictures.h"
#include "panels/PanelIds.h"
#include "resources/strings/AppStringIds.h"
#include "resources/strings/GalleryStringIds.h"
#include "resources/strings/PanelStringIds.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DTexture.h"
#include "toolkit/CButtonRowLayout.h"
#include "toolkit/CTPHint.h"
#include "view/COrviaView.h"

namespace {

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// The category buttons from left to right, with the position in the sorted folder list
// each one chooses.
struct CCategoryButton {
    int id;
    int position;
    const char* label;
};
// The position is separate from the place on screen: Objects stands first but chooses position 4.
// GetCategoryButton searches this table the other way, so a position may appear only once.
const CCategoryButton kCategoryButtons[] = {
    {CLibraryTabWindow::kObjectsButton, 4, "Obj"},     {CLibraryTabWindow::kMaterialsButton, 3, "Mat"},
    {CLibraryTabWindow::kBackgroundsButton, 1, "Bkg"}, {CLibraryTabWindow::kLightsButton, 2, "Lgt"},
    {CLibraryTabWindow::kModelsButton, 0, "3D"},
};

constexpr QSize kCategoryPicture(20, 18);
constexpr int kPanelWidth = 150;
constexpr int kPanelHeight = 300;

}  // namespace

CLibraryTabWindow::CLibraryTabWindow(QWidget* parent)
    : CCommandTabWindow(PanelId::kLibrary, Text(PanelString::kLibraryName), parent) {
    SetNeededSize(QSize(kPanelWidth, kPanelHeight));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    auto* categories = new QHBoxLayout;
    categories->setSpacing(1);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const CCategoryButton& c : kCategoryButtons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::number(c.id));
        button->setCheckable(true);
        button->setText(QString::fromLatin1(c.label));  // when the picture cannot be shown
        button->setIcon(QIcon(LibraryPictures::CategoryPicture(c.id, kCategoryPicture)));
        button->setIconSize(kCategoryPicture);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        CTPHint::Attach(*button, c.id);
        button->setChecked(c.id == kObjectsButton);
        group->addButton(button, c.id);
        categories->addWidget(button);
    }
    // idClicked comes from clicks only, not from setChecked, so ChooseCategory can check a button
    // without ending up back in Press.
    connect(group, &QButtonGroup::idClicked, this, &CLibraryTabWindow::Press);
    layout->addLayout(categories);
    m_list = new CGalleryList(this);
    m_list->setToolTip(QString::fromUtf8(StringTable::HintPart(CGalleryList::kControlId).c_str()));
    layout->addWidget(m_list, 1);
    // As wide as their texts in the language shown; what does not fit goes to a second row.
    auto* buttons = new CButtonRowLayout;
    buttons->setSpacing(2);
    m_add = new QPushButton(Text(GalleryString::kAddButton), this);
    m_rename = new QPushButton(Text(GalleryString::kRenameButton), this);
    m_delete = new QPushButton(Text(GalleryString::kDeleteButton), this);
    // UpdatePrompts and RefreshControls read the command id back from this name, so it must stay a
    // plain number.
    m_add->setObjectName(QString::number(kAddButton));
    m_rename->setObjectName(QString::number(kRenameButton));
    m_delete->setObjectName(QString::number(kDeleteButton));
    QFont small = font();
    small.setPixelSize(11);
    for (QPushButton* b : {m_add, m_rename, m_delete}) {
        b->setAutoDefault(false);
        b->setFont(small);
        b->setMinimumWidth(0);
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 2px; }"));
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, [this] { Press(kAddButton); });
    connect(m_rename, &QPushButton::clicked, this, [this] { Press(kRenameButton); });
    connect(m_delete, &QPushButton::clicked, this, [this] { Press(kDeleteButton); });
    connect(m_list, &CGalleryList::SelectionChanged, this, &CLibraryTabWindow::UpdateButtons);
    m_list->SetStore(&m_store);
    UpdateButtons();
}

void CLibraryTabWindow::SetPromptLookup(std::function<std::string(int id)> lookup) {
    m_prompt = std::move(lookup);
    UpdatePrompts();
}

void CLibraryTabWindow::UpdatePrompts() {
    for (QPushButton* button : {m_add, m_rename, m_delete}) {
        const int id = button->objectName().toInt();
        button->setStatusTip(QString::fromStdString(m_prompt ? m_prompt(id) : StringTable::HintPart(id)));
    }
}

CLibraryTabWindow::~CLibraryTabWindow() {
    // The view must not keep a pointer to a destroyed panel, but a different drop target set in
    // the meantime stays.
    if (m_view && m_view->GetDropTarget() == this)
        m_view->SetDropTarget(nullptr);
}

void CLibraryTabWindow::Open(const std::string& root, bool buildingLibrary) {
    m_building = buildingLibrary;
    // The ordering key is set before ChooseCategory makes the store select a category, as rows are
    // ordered by the name shown, not the stored one. m_building also comes first because the
    // button states worked out at the end read it.
    m_store.SetShownName(&CGalleryList::OrderName);
    m_store.SetRoot(root);
    m_store.ListCategories();
    ChooseCategory(kObjectsButton);
}

void CLibraryTabWindow::Attach(IEditDocument* document, COrviaView* view, IGalleryHost* host,
                               CGalleryFolders folders) {
    // The old view is released while m_view still names it. Passing a null view therefore just
    // detaches the panel from the old one.
    if (m_view && m_view->GetDropTarget() == this)
        m_view->SetDropTarget(nullptr);
    m_document = document;
    m_view = view;
    m_host = host;
    m_folders = std::move(folders);
    if (m_view)
        m_view->SetDropTarget(this);
    UpdateButtons();
}

void CLibraryTabWindow::ChooseCategory(int buttonId) {
    for (const CCategoryButton& c : kCategoryButtons) {
        if (c.id != buttonId)
            continue;
        if (auto* button = findChild<QToolButton*>(QString::number(c.id)))
            button->setChecked(true);
        // Choosing the shown category again reads nothing new; the list is refilled
        // without a second " None".
        const bool again = m_store.GetCurrentCategory() == c.position;
        // The comparison above has to come before this call, which changes the current category.
        // On failure the list is still refilled, so that it matches the store, and the old status
        // is cleared.
        if (!m_store.SelectCategory(c.position)) {
            m_status.clear();
            m_list->Refill();
            UpdateButtons();
            return;
        }
        const int leftOut = m_store.GetLeftOutCount();
        m_status = leftOut > 0 ? StringTable::Format(GalleryString::kItemsLeftOut, {std::to_string(leftOut)})
                               : std::string();
        Fill(!again);
        if (!m_status.empty() && m_notice)
            m_notice(m_status);
        return;
    }
}

void CLibraryTabWindow::Fill(bool selectFirstAndNone) {
    if (selectFirstAndNone && m_store.GetKind() == EGalleryKind::kBackgrounds)
        m_store.AddNoneBackground();
    m_list->Refill();
    if (selectFirstAndNone) {
        m_list->SetSelection(m_store.GetCount() > 0 ? 0 : -1);
        m_list->ScrollToRow(0);
    }
    // Row 0 may have been selected in the previous category as well; SetSelection then emits
    // nothing, so the buttons are refreshed here.
    UpdateButtons();
}

void CLibraryTabWindow::Press(int id) {
    // CLibraryCT calls Add, Rename, Delete or ChooseCategory directly and not Press, so a command
    // sent from here does not come round again.
    if (IsAttached()) {
        Send(id);
        return;
    }
    switch (id) {
    case kAddButton:
        if (CanAdd())
            Add();
        break;
    case kRenameButton:
        Rename();
        break;
    case kDeleteButton:
        Delete();
        break;
    default:
        ChooseCategory(id);
        break;
    }
    UpdateButtons();
}

int CLibraryTabWindow::GetCategoryButton() const {
    for (const CCategoryButton& c : kCategoryButtons)
        if (c.position == m_store.GetCurrentCategory())
            return c.id;
    return 0;
}

std::optional<int> CLibraryTabWindow::GetTextOffset() const {
    if (m_store.GetKind() == EGalleryKind::kUnknown)
        return std::nullopt;
    return GalleryKinds::TextOffset(m_store.GetKind());
}

// Lights count as addable even without a document; Add then returns before asking for a name. A
// material is taken from the selected object, so there has to be one, and spotlight mode must be
// off. Models can be added only while building the library, and other kinds not at all.
bool CLibraryTabWindow::CanAdd() const {
    const C3DScene* scene = m_document ? &m_document->GetScene() : nullptr;
    switch (m_store.GetKind()) {
    case EGalleryKind::kBackgrounds:
    case EGalleryKind::kLights:
        return true;
    case EGalleryKind::kMaterials:
        return scene && scene->GetSelectedObject() && !scene->IsSpotlightMode();
    case EGalleryKind::kModels:
        return m_building;
    default:
        return false;
    }
}

bool CLibraryTabWindow::CanChange() const {
    const EGalleryKind kind = m_store.GetKind();
    const CGalleryEntry* entry = m_store.GetEntry(m_list->GetSelection());
    const bool changeableKind = kind == EGalleryKind::kBackgrounds || kind == EGalleryKind::kLights ||
                                kind == EGalleryKind::kMaterials || (kind == EGalleryKind::kModels && m_building);
    // The null test comes first because the later ones read the entry. An entry without an item
    // path, or one that MayChange refuses in the current building mode, can be neither renamed nor
    // deleted.
    return entry && changeableKind && !entry->itemPath.empty() && CGalleryStore::MayChange(*entry, m_building);
}

void CLibraryTabWindow::UpdateButtons() {
    RefreshControls();
}

// Unattached, the panel answers for itself and leaves the category buttons alone. Attached, each
// button gets a CCmdUI for Query to fill in; if Query fails, the button keeps its state.
void CLibraryTabWindow::RefreshControls() {
    UpdatePrompts();
    if (!IsAttached()) {
        m_add->setEnabled(CanAdd());
        m_rename->setEnabled(CanChange());
        m_delete->setEnabled(CanChange());
        return;
    }
    for (QPushButton* button : {m_add, m_rename, m_delete}) {
        CCmdUI ui(button->objectName().toInt());
        if (Query(ui))
            button->setEnabled(ui.IsEnabled());
    }
    for (const CCategoryButton& c : kCategoryButtons) {
        auto* button = findChild<QToolButton*>(QString::number(c.id));
        CCmdUI ui(c.id);
        if (!button || !Query(ui))
            continue;
        button->setEnabled(ui.IsEnabled());
        // A check state is taken over only if the handler gave one. The group is exclusive, so
        // checking the current category's button unchecks the others, in whatever order the loop
        // meets them.
        if (ui.GetCheck())
            button->setChecked(*ui.GetCheck());
    }
}

// The name parameter is both the text offered and the result; on Cancel it stays as it was. The
// dialog lives on the stack and exec blocks, so the handlers may hold references to the locals.
bool CLibraryTabWindow::AskName(int titleId, int hintId, std::string& name) {
    QDialog dialog(this);
    dialog.setObjectName(QString::number(kNameDialog));
    dialog.setWindowTitle(Text(titleId));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(tr("&Name"), &dialog);
    auto* edit = new QLineEdit(QString::fromStdString(name), &dialog);
    edit->setObjectName(QString::number(kNameEdit));
    edit->setMaxLength(int(GalleryNames::kMaxNameLength));
    label->setBuddy(edit);
    auto* hint = new QLabel(Text(hintId), &dialog);
    hint->setObjectName(QString::number(kNameHint));
    hint->setWordWrap(true);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(hint);
    layout->addWidget(box);
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    const auto check = [&] { ok->setEnabled(GalleryNames::IsUsableName(edit->text().toStdString())); };
    connect(edit, &QLineEdit::textChanged, &dialog, check);
    connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    check();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = edit->text().toStdString();
    return true;
}

// Fills a new entry from a chosen file or from the scene, lets the store add it, and shows the new
// row. Once the wait cursor is set, every way out has to restore it, because Qt stacks override
// cursors. Kinds that cannot be added end in the last branch and change nothing.
void CLibraryTabWindow::Add() {
    const EGalleryKind kind = m_store.GetKind();
    const int offset = GalleryKinds::TextOffset(kind);
    auto entry = std::make_unique<CGalleryEntry>();
    entry->libraryItem = m_building ? 1 : 0;
    CPrivateTempFolder temp;
    const std::string preview = temp.File(GalleryPreview::kPreviewFileName);
    // For the library being built only the file name is kept, so "/art/sky.bmp" becomes "sky.bmp";
    // a user's item keeps the full path.
    const auto dataName = [this](const std::string& path) {
        return m_building ? CFilePath(path).GetFileName() : path;
    };
    if (kind == EGalleryKind::kBackgrounds || kind == EGalleryKind::kModels) {
        const bool models = kind == EGalleryKind::kModels;
        const QString filter = models ? tr("VRML Files (*.wrl);;OpenInventor Files (*.iv)")
                                      : tr("Image Files (*.bmp *.gif *.jpg *.tga *.tif)");
        const std::string path =
            QFileDialog::getOpenFileName(this, Text(GalleryString::kAddTitleBase + offset), QString(), filter)
                .toStdString();
        if (path.empty())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        entry->name = CFilePath(path).GetFileTitle().substr(0, GalleryNames::kMaxNameLength);
        entry->dataFile = dataName(path);
        if (models) {
            entry->entryType = GalleryEntryType::kModel;
            GalleryPreview::RenderModel(path, preview);
            entry->pictureSource = preview;
            entry->deleteSource = true;
        } else {
            entry->entryType = GalleryEntryType::kBackground;
            // This is the user's own file, so deleteSource is not set as it is for the generated
            // previews.
            entry->pictureSource = path;
        }
    } else if (kind == EGalleryKind::kLights || kind == EGalleryKind::kMaterials) {
        std::string name;
        if (!m_document ||
            !AskName(GalleryString::kAddTitleBase + offset, GalleryString::kAddHintBase + offset, name))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        entry->name = name;
        const C3DScene& scene = m_document->GetScene();
        if (kind == EGalleryKind::kLights) {
            entry->entryType = GalleryEntryType::kLightScheme;
            // At most three lights are stored; a scene with two fills slots 0 and 1 and leaves the
            // third as the entry was made.
            for (size_t i = 0; i < 3 && i < scene.GetLights().size(); ++i) {
                entry->spotLocations[i] = scene.GetLights()[i]->GetLocation();
                entry->spotColours[i] = scene.GetLights()[i]->GetColour();
            }
            entry->floodlightLevel = scene.GetFloodlight() ? scene.GetFloodlight()->GetLevel() : 0;
            GalleryPreview::RenderLights(scene, preview);
        } else {
            const C3DSceneObject* object = scene.GetSelectedObject();
            if (!object) {
                QApplication::restoreOverrideCursor();
                return;
            }
            entry->entryType = GalleryEntryType::kMaterial;
            entry->material = object->GetMaterial();
            // An object whose texture has no image gives an empty name, and the entry's data file
            // and frequency are then left unset. The scale is cut to a whole number, so 2.5 is
            // stored as 2.
            const std::string texture = object->GetTexture().HasImage() ? object->GetTexture().GetFileName() : "";
            if (!texture.empty()) {
                entry->dataFile = dataName(texture);
                entry->textureFrequency = int(object->GetTexture().GetScaleS());
            }
            GalleryPreview::RenderMaterial(entry->material, texture, entry->textureFrequency, scene.GetViewTextures(),
                                           preview);
        }
        entry->pictureSource = preview;
        entry->deleteSource = true;
    } else {
        return;
    }
    std::string why;
    // The entry is moved into the store, so nothing may use it afterwards. A negative row means
    // failure, with the reason in the string passed last.
    const int row = m_store.AddEntry(std::move(entry), m_building, &why);
    QApplication::restoreOverrideCursor();
    if (row < 0) {
        QMessageBox::warning(this, Text(GalleryString::kAddTitleBase + offset), QString::fromStdString(why));
        return;
    }
    AfterChange(row);
}

// The list is refilled first, since SetSelection and ScrollToRow work with its row count and
// scroll range. UpdateButtons is called outright because SetSelection emits nothing if the same
// row stays selected, as it can after a rename.
void CLibraryTabWindow::AfterChange(int row) {
    m_list->Refill();
    m_list->SetSelection(row);
    m_list->ScrollToRow(row);
    UpdateButtons();
}

void CLibraryTabWindow::Rename() {
    int row = m_list->GetSelection();
    CGalleryEntry* entry = m_store.GetEntry(row);
    if (!entry || !CanChange())
        return;
    const int offset = GalleryKinds::TextOffset(m_store.GetKind());
    // The stored name is offered, which for a shipped item can differ from the translated name in
    // the list. It is a copy, so cancelling leaves the entry alone.
    std::string name = entry->name;
    if (!AskName(GalleryString::kRenameTitleBase + offset, GalleryString::kRenameHintBase + offset, name))
        return;
    if (!m_store.Rename(row, name)) {
        QMessageBox::critical(this, Text(AppString::kErrorCaption), Text(GalleryString::kCannotRename));
        return;
    }
    AfterChange(row);
}

void CLibraryTabWindow::Delete() {
    const int row = m_list->GetSelection();
    if (!m_store.GetEntry(row) || !CanChange())
        return;
    const int offset = GalleryKinds::TextOffset(m_store.GetKind());
    if (QMessageBox::question(this, Text(GalleryString::kDeleteTitleBase + offset),
                              Text(GalleryString::kDeleteQuestion)) != QMessageBox::Yes)
        return;
    if (!m_store.Delete(row)) {
        QMessageBox::critical(this, Text(AppString::kErrorCaption), Text(GalleryString::kCannotDelete));
        return;
    }
    // The row above is selected next: deleting row 4 selects 3, and deleting row 0 selects 0. If
    // the list is now empty, SetSelection turns that 0 into -1.
    AfterChange(std::max(0, row - 1));
}

bool CLibraryTabWindow::DropRow(int row, int x, int y) {
    const CGalleryEntry* entry = m_store.GetEntry(row);
    if (!entry || !m_document || !m_host)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool applied = GalleryApply::Apply(m_store.GetKind(), *entry, *m_document, *m_host, m_folders, x, y);
    QApplication::restoreOverrideCursor();
    // Applying an item can change the scene, on which CanAdd depends.
    UpdateButtons();
    return applied;
}

bool CLibraryTabWindow::TakesDrop(const QMimeData& mime) const {
    return mime.hasFormat(CGalleryList::kMimeType);
}

bool CLibraryTabWindow::CanDropOn(const QMimeData& mime, const C3DSceneObject* under) const {
    // The document is tested first because its scene is read in the last test. The kind is that of
    // the category shown now, not something the dragged data carries.
    return m_document && TakesDrop(mime) && GalleryApply::CanDrop(m_store.GetKind(), m_document->GetScene(), under);
}

bool CLibraryTabWindow::Drop(const QMimeData& mime, int x, int y) {
    // The data is the row as text, "3" for row 3, looked up in the category shown now; data of
    // another format is turned away before it is parsed.
    return TakesDrop(mime) && DropRow(mime.data(CGalleryList::kMimeType).toInt(), x, y);
}
