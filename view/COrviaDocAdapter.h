#pragma once
// The document as the view sees it (IViewDocument over COrviaDoc): the scene, the renderer,
// the extent and the edits the view makes itself, each recorded the way the document's own
// editing commands are.

#include "view/IViewDocument.h"

class COrviaDoc;

class COrviaDocAdapter : public IViewDocument {
public:
    explicit COrviaDocAdapter(COrviaDoc& document) : m_document(document) {}

    COrviaDoc& GetOrviaDoc() const { return m_document; }

    C3DScene& GetScene() override;
    C3DSceneRenderer& GetRenderer() override;
    CViewSize GetSceneExtent() const override;
    void ChangeSceneExtent(CViewSize extent) override;
    void DeleteSelection() override;
    void Refresh() override;
    void LinkView(IDocumentView* view) override;

private:
    COrviaDoc& m_document;
};
