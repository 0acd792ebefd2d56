#pragma once
// The Library panel: the five category buttons, the picture list of the category's items,
// and Add, Rename and Delete. Items are dragged from the list into the scene window; the
// panel is the view's drop target: the view follows the drag and tells it what lies under
// the pointer, the panel asks the gallery whether the item can land there and applies it.
//
// Attached to the routing, the buttons send their commands (the Library panel's command
// target, CLibraryCT, runs them and answers their enabling); standing alone, they run the
// panel's own handlers with the panel's own enabling.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>

#include "gallery/CGalleryStore.h"
#include "gallery/GalleryApply.h"
#include "panels/CCommandTabWindow.h"
#include "view/IViewDropTarget.h"

class CGalleryList;
class COrviaView;
class QAbstractButton;
class QPushButton;

class CLibraryTabWindow : public CCommandTabWindow, public IViewDropTarget {
    Q_OBJECT
public:
    // Control ids: the category buttons, the list, Add, Rename and Delete.
    static constexpr int kLightsButton = 111;
    static constexpr int kMaterialsButton = 112;
    static constexpr int kBackgroundsButton = 113;
    static constexpr int kObjectsButton = 114;
    static constexpr int kModelsButton = 115;
    static constexpr int kAddButton = 110;
    static constexpr int kRenameButton = 136;
    static constexpr int kDeleteButton = 137;
    // The name dialog of Add and Rename: the dialog, its name field and its hint.
    static constexpr int kNameDialog = 229;
    static constexpr int kNameEdit = 1001;
    static constexpr int kNameHint = 1035;

    explicit CLibraryTabWindow(QWidget* parent = nullptr);
    using CCommandTabWindow::Attach;
    ~CLibraryTabWindow() override;

    // Shows the gallery under `root` (Objects chosen); `buildingLibrary` is the
    // library-building switch.
    void Open(const std::string& root, bool buildingLibrary);
    // The document items are applied to, the view they are dropped into (both not owned;
    // the panel becomes the view's drop target), the media folders and the application's
    // file search.
    void Attach(IEditDocument* document, COrviaView* view, IGalleryHost* host, CGalleryFolders folders);

    // Chooses a category by its button's id, as a click does.
    void ChooseCategory(int buttonId);
    // The id of the category button that is down.
    int GetCategoryButton() const;
    // The offset of the current category's Add, Rename and Delete texts; empty before a
    // category was read.
    std::optional<int> GetTextOffset() const;
    CGalleryStore& GetStore() { return m_store; }
    CGalleryList& GetList() { return *m_list; }
    // Applies the list's row at client pixel (x, y) of the scene window, as a drop does.
    bool DropRow(int row, int x, int y);

    // IViewDropTarget: a dragged row of the list.
    bool TakesDrop(const QMimeData& mime) const override;
    bool CanDropOn(const QMimeData& mime, const C3DSceneObject* under) const override;
    bool Drop(const QMimeData& mime, int x, int y) override;

    // The enabling of Add, Rename and Delete for the current state (the enabling table).
    bool CanAdd() const;
    bool CanChange() const;
    // Add, Rename and Delete as their commands run them.
    void Add();
    void Rename();
    void Delete();
    // The buttons show the enabling again (through the routing when attached).
    void UpdateButtons();
    void RefreshControls() override;
    // Told the status text whenever a category is shown and it is not empty.
    void SetStatusNotice(std::function<void(const std::string&)> notice) { m_notice = std::move(notice); }
    // The hint-line text of a button id (the frame's message-string lookup); without one the
    // buttons show the hint part of their own prompt. Add, Rename and Delete name what the
    // shown category holds, so their texts are renewed with the buttons' enabling.
    void SetPromptLookup(std::function<std::string(int id)> lookup);
    // What the hint line says after the category was read; empty when nothing was left out.
    const std::string& GetStatusText() const { return m_status; }

private:
    void Fill(bool selectFirstAndNone);
    // A button's click: its command through the routing, or the panel's own handler.
    void Press(int id);
    void AfterChange(int row);
    void UpdatePrompts();
    bool AskName(int titleId, int hintId, std::string& name);

    CGalleryStore m_store;
    CGalleryList* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    bool m_building = false;
    IEditDocument* m_document = nullptr;
    QPointer<COrviaView> m_view;
    IGalleryHost* m_host = nullptr;
    CGalleryFolders m_folders;
    std::string m_status;
    std::function<void(const std::string&)> m_notice;
    std::function<std::string(int)> m_prompt;
};
