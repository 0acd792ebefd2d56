#pragma once
// The open dialog with a preview: the file dialog for Orvia documents with a picture frame
// beside the file list that shows the preview picture stored in the selected document.
// Entering another folder clears it. The dialog is Qt's own (not the desktop's), since only
// that one can hold the extra frame.

#include <QFileDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <string>

class C3DBitmap;

// The frame that shows the selected document's preview picture (control 1012).
class CPreviewFrame : public QWidget {
    Q_OBJECT

public:
    explicit CPreviewFrame(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& GetPicture() const { return m_picture; }
    void Clear() { SetPicture(QImage()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

class C3DFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // The picture of a document, or null; may throw CArchiveException for a damaged one.
    using PreviewReader = std::function<std::unique_ptr<C3DBitmap>(const std::string& path)>;

    static constexpr int kPreviewFrameId = 1012;
    // The frame's side in dialog units (a quarter of the average character width across, an
    // eighth of the line height down).
    static constexpr int kPreviewFrameDialogUnits = 94;

    // Opens in `folder` (the current directory when empty); `reader` defaults to reading
    // the file (DocumentPreview).
    explicit C3DFileDialog(QWidget* parent = nullptr, const QString& folder = QString(),
                           PreviewReader reader = nullptr);
    ~C3DFileDialog() override;

    CPreviewFrame* GetPreviewFrame() const { return m_preview; }
    // Shows the preview of the file at `path`; nothing for a folder, a file that is no
    // document or a damaged one.
    void ShowPreviewOf(const QString& path);

    // The chosen file after Accepted; empty otherwise.
    QString GetChosenPath() const;

private:
    void AddPreviewFrame();

    PreviewReader m_reader;
    CPreviewFrame* m_preview = nullptr;
};
