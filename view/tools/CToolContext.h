#pragma once
// What the six mouse tools of one view share: the document whose scene they edit (they
// record their steps through its edit recorders), the view whose panels follow the
// selection, and the hint line. The view makes it with the tools; it lives as long as the
// longest of them.

#include <functional>
#include <string>

class C3DBase;
class C3DScene;
class C3DSceneRenderer;
class COrviaView;
class IEditDocument;

class CToolContext {
public:
    // Writes a text into the first pane of the main frame's hint line.
    using HintSink = std::function<void(const std::string& text)>;

    CToolContext(IEditDocument& document, COrviaView& view, HintSink hints = nullptr);

    IEditDocument& GetDocument() const { return m_document; }
    COrviaView& GetView() const { return m_view; }
    C3DScene& GetScene() const;
    C3DSceneRenderer& GetRenderer() const;

    // Shows the hint with that string id (nothing without a hint line).
    void ShowHint(int stringId) const;

    // One undo step under `nameId`: every spotlight of the scene, and the handle cone being
    // dragged (its exact place; the lights alone would put it back at the handle's standard
    // distance).
    void RecordSpotlights(C3DBase* cone, int nameId);

private:
    IEditDocument& m_document;
    COrviaView& m_view;
    HintSink m_hints;
};
