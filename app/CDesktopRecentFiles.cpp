/*
 * Records a used file in the desktop's shared list by editing its XML tree and writing the whole
 * list back. Add reads the list or starts an empty one, finds or makes the file's bookmark, has
 * RecordUse fill in times, type and use count, and then writes. The helpers look for an element
 * before making one, which keeps repeated use from piling up duplicates. Nothing but the path is
 * kept between calls, so an Add starts from the list as it then stands on disk.
 */
#include "app/CDesktopRecentFiles.h"

#include "base/AppFolders.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cstdlib>

#include "app/CRecentFiles.h"
#include "base/CSafeFileWriter.h"

namespace {

// The namespace names are identifiers compared character by character with those in the list. With
// a changed one, existing elements would no longer be found and second ones would be added beside
// them.
constexpr char kBookmarkNamespace[] = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr char kMimeNamespace[] = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr char kMetadataOwner[] = "http://freedesktop.org";
constexpr mode_t kListMode = 0600;  // the list shows what the user worked on
constexpr mode_t kFolderMode = 0700;

QString Text(const char* s) {
    return QString::fromLatin1(s);
}

QString Timestamp(const QDateTime& when) {
    // Converting to UTC makes the text end in Z: 14:05:09.250 in a zone two hours ahead is written
    // as 12:05:09.250Z, after the date and a T.
    return when.toUTC().toString(Qt::ISODateWithMs);
}

// The first child element of that namespace and local name (any namespace when empty).
QDomElement ChildNamed(const QDomElement& parent, const char* ns, const char* name) {
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // An element made by createElement without a namespace has no local name, so its tag name
        // stands in. That way parsed elements and those added in this run are both found.
        const QString local = e.localName().isEmpty() ? e.tagName() : e.localName();
        if (local == Text(name) && (!ns || e.namespaceURI() == Text(ns)))
            return e;
    }
    return QDomElement();
}

QDomElement AddChild(QDomDocument& doc, QDomElement& parent, const char* ns, const char* qualifiedName) {
    // QDomElement is a handle to a shared node, so changes made through the returned copy reach
    // the document.
    QDomElement child =
        ns ? doc.createElementNS(Text(ns), Text(qualifiedName)) : doc.createElement(Text(qualifiedName));
    parent.appendChild(child);
    return child;
}

QDomElement ChildOrNew(QDomDocument& doc, QDomElement& parent, const char* ns, const char* localName,
                       const char* qualifiedName) {
    // The search goes by namespace and local name, not by prefix: an element another program wrote
    // as m:mime-type is recognised if m is bound to the same namespace. The qualified name matters
    // when a new one is made.
    QDomElement child = ChildNamed(parent, ns, localName);
    return child.isNull() ? AddChild(doc, parent, ns, qualifiedName) : child;
}

// The freedesktop metadata block of a bookmark, made when missing.
QDomElement Metadata(QDomDocument& doc, QDomElement& bookmark) {
    QDomElement info = ChildOrNew(doc, bookmark, nullptr, "info", "info");
    // One info element can hold metadata blocks of several owners. The block with the freedesktop
    // owner is used, and the others are left as they are.
    for (QDomElement m = info.firstChildElement(Text("metadata")); !m.isNull();
         m = m.nextSiblingElement(Text("metadata")))
        if (m.attribute(Text("owner")) == Text(kMetadataOwner))
            return m;
    QDomElement metadata = AddChild(doc, info, nullptr, "metadata");
    metadata.setAttribute(Text("owner"), Text(kMetadataOwner));
    return metadata;
}

void RecordUse(QDomDocument& doc, QDomElement& bookmark, const QString& stamp) {
    bookmark.setAttribute(Text("modified"), stamp);
    bookmark.setAttribute(Text("visited"), stamp);
    QDomElement metadata = Metadata(doc, bookmark);
    QDomElement mime = ChildOrNew(doc, metadata, kMimeNamespace, "mime-type", "mime:mime-type");
    mime.setAttribute(Text("type"), Text(CDesktopRecentFiles::kDocumentMimeType));
    QDomElement applications = ChildOrNew(doc, metadata, kBookmarkNamespace, "applications", "bookmark:applications");
    QDomElement application;
    // Other programs have entries of their own here, so the name must match as well. The loop does
    // not stop at a match; if there are several, the last is used.
    for (QDomElement a = applications.firstChildElement(); !a.isNull(); a = a.nextSiblingElement())
        if (a.localName() == Text("application") &&
            a.attribute(Text("name")) == Text(CDesktopRecentFiles::kApplicationName))
            application = a;
    if (application.isNull()) {
        application = AddChild(doc, applications, kBookmarkNamespace, "bookmark:application");
        application.setAttribute(Text("name"), Text(CDesktopRecentFiles::kApplicationName));
    }
    // The command is stored shell-quoted, as the desktop's own readers expect it.
    application.setAttribute(Text("exec"), QStringLiteral("'%1'").arg(Text(CDesktopRecentFiles::kApplicationExec)));
    application.setAttribute(Text("modified"), stamp);
    bool counted = false;
    // A stored count of 4 becomes 5. A count that is missing, not a number, zero or negative
    // starts again at 1.
    const int count = application.attribute(Text("count")).toInt(&counted);
    application.setAttribute(Text("count"), counted && count > 0 ? count + 1 : 1);
}

// A new, empty list.
QDomDocument EmptyList() {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(Text("xml"), Text("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(Text("xbel"));
    root.setAttribute(Text("version"), Text("1.0"));
    doc.appendChild(root);
    return doc;
}

}  // namespace

std::string CDesktopRecentFiles::DefaultPath() {
    return AppFolders::XdgFolder("XDG_DATA_HOME", ".local/share") + '/' + kFileName;
}

CDesktopRecentFiles::CDesktopRecentFiles(std::string listPath) : m_path(std::move(listPath)) {}

bool CDesktopRecentFiles::Add(const std::string& filePath, const QDateTime& when) const {
    const QString path = QString::fromStdString(m_path);
    QDomDocument doc;
    QFile file(path);
    if (file.exists()) {
        // The size is tested before the file is opened. A list of exactly 32 MiB is still read,
        // one byte more is refused.
        if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
            return false;
        // The true argument turns on namespace processing, without which the searches by namespace
        // in ChildNamed would miss elements already in the list.
        if (!doc.setContent(&file, true) || doc.documentElement().tagName() != Text("xbel"))
            return false;
        file.close();
    } else {
        doc = EmptyList();
    }
    QDomElement root = doc.documentElement();
    // Declared once at the top, so the entries added below need no declarations of their own.
    if (!root.hasAttribute(Text("xmlns:bookmark")))
        root.setAttribute(Text("xmlns:bookmark"), Text(kBookmarkNamespace));
    if (!root.hasAttribute(Text("xmlns:mime")))
        root.setAttribute(Text("xmlns:mime"), Text(kMimeNamespace));

    const QString uri = QUrl::fromLocalFile(QString::fromStdString(CRecentFiles::NormalisePath(filePath)))
                            .toString(QUrl::FullyEncoded);
    const QString stamp = Timestamp(when);
    QDomElement bookmark;
    for (QDomElement b = root.firstChildElement(Text("bookmark")); !b.isNull();
         b = b.nextSiblingElement(Text("bookmark")))
        if (b.attribute(Text("href")) == uri)
            bookmark = b;
    if (bookmark.isNull()) {
        bookmark = AddChild(doc, root, nullptr, "bookmark");
        bookmark.setAttribute(Text("href"), uri);
        // Set only for a new bookmark, so it keeps the time of the first recorded use while
        // RecordUse renews the other times.
        bookmark.setAttribute(Text("added"), stamp);
    }
    RecordUse(doc, bookmark, stamp);

    const std::string folder = ParentFolder(m_path);
    // The folder may not exist yet in a new account. It must be there before the write, because
    // the new list is first written beside the old one.
    if (!folder.empty() && !MakeFolders(folder, kFolderMode))
        return false;
    const QByteArray bytes = doc.toByteArray(2);
    return CSafeFileWriter::WriteFile(m_path, bytes.constData(), size_t(bytes.size()), nullptr, kListMode);
}
