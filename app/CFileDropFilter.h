#pragma once
// Files dropped on the main window open as documents. The filter sits on the window, so a
// drop anywhere on it (the scene view included) counts; only local files are taken, and of
// several only the first, since one document is open at a time.

#include <QObject>
#include <functional>
#include <string>

class QMimeData;

class CFileDropFilter : public QObject {
    Q_OBJECT

public:
    using Opener = std::function<void(const std::string& path)>;

    // Watches `window`, which then accepts drops; the filter must not outlive it.
    CFileDropFilter(QWidget& window, Opener opener);

    // The first local file of the dropped data; empty when there is none.
    static std::string DroppedFile(const QMimeData& data);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Opener m_opener;
};
