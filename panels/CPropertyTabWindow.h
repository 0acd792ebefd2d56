#pragma once
// The Material panel: the selected object's shininess and transparency sliders, its texture
// (a preview of the picture, the On box, Import) and the texture's frequency. Each control
// runs its command; the Material panel's command target reads the controls and fills them
// in from the selection (Show, Clear).

#include <memory>

#include "panels/CCommandPanel.h"

class C3DBitmap;
class CTPNumberEdit;
class CTPSlider;
class QCheckBox;
class QPushButton;

// The bordered preview of the texture's picture; it keeps a copy of the picture it shows.
class CTexturePreview : public QWidget {
    Q_OBJECT

public:
    explicit CTexturePreview(QWidget* parent = nullptr);
    ~CTexturePreview() override;
    // Shows a copy of the picture; null empties the preview.
    void Show(const C3DBitmap* picture);
    const C3DBitmap* GetPicture() const { return m_picture.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<C3DBitmap> m_picture;
    QImage m_image;
};

class CPropertyTabWindow : public CCommandPanel {
    Q_OBJECT

public:
    explicit CPropertyTabWindow(QWidget* parent = nullptr);

    CTPSlider* GetShininess() const { return m_shininess; }
    CTPSlider* GetTransparency() const { return m_transparency; }
    QCheckBox* GetTextureOn() const { return m_textureOn; }
    QPushButton* GetImport() const { return m_import; }
    CTPNumberEdit* GetFrequency() const { return m_frequency; }
    CTexturePreview* GetPreview() const { return m_preview; }

private:
    CTPSlider* m_shininess;
    CTPSlider* m_transparency;
    QCheckBox* m_textureOn;
    CTexturePreview* m_preview;
    QPushButton* m_import;
    CTPNumberEdit* m_frequency;
};
