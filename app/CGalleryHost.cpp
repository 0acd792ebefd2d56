/*
 * Joins the Library panel to the application: Connect opens the panel on the gallery and passes
 * this object as its host, and the other two methods answer the host's requests by forwarding them
 * to the application.
 */
#include "app/CGalleryHost.h"

#include "app/CFileLocator.h"
#include "app/COrviaApp.h"
#include "base/AppFolders.h"
#include "panels/CLibraryTabWindow.h"
#include "view/COrviaView.h"

// `path` goes through by reference, so the search can rewrite it for the caller. Items that are
// not from the library are searched as the user's own, which never leads to a disc prompt.
bool CGalleryHost::LocateFile(std::string& path, bool libraryItem, const std::string& mediaFolder, int messageId) {
    const ELocateEntry entry = libraryItem ? ELocateEntry::kLibraryItem : ELocateEntry::kUserItem;
    return m_app.LocateFile(path, entry, mediaFolder, messageId, m_app.GetDiscLabel()) == FileLocator::kFound;
}

void CGalleryHost::ShowFileError(int messageId, const std::string& path) {
    m_app.ShowFileError(messageId, path);
}

void CGalleryHost::Connect(CLibraryTabWindow& library, COrviaView& view) {
    const std::string& appFolder = m_app.GetAppFolder();
    // The root is loaded before Open, which is given the root the store then holds.
    library.GetStore().LoadRoot(m_app.GetMachineSettings(), appFolder);
    library.GetStore().SetUserRoot(AppFolders::UserDataFolder() + "/" + AppFolders::kUserGalleryFolder);
    library.Open(library.GetStore().GetRoot(), m_app.IsLibraryBuilding());
    CGalleryFolders folders;
    folders.models = AppFolders::ResolveBelow(appFolder, m_app.GetVrmlFolder());
    folders.backgrounds = AppFolders::ResolveBelow(appFolder, m_app.GetBackgroundsFolder());
    folders.textures = AppFolders::ResolveBelow(appFolder, m_app.GetTexturesFolder());
    library.Attach(&view.GetDocument(), &view, this, folders);
}
