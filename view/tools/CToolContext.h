#pragma once
// What the six mouse tools of one view share: the document whose scene they edit (and in
// whose history they record their steps), the view whose panels follow the selection, and
// the hint line. The tools hold it together; it lives as long as the longest of them.

#include <functional>
#include <string>

class C3DBase;
class C3DScene;
class C3DSceneRenderer;
class COrviaDoc;
class COrviaView;

class CToolContext {
public:
    // Writes a text into the first pane of the main frame's hint line.
    using HintSink = std::function<void(const std::string& text)>;

    CToolContext(COrviaDoc& document, COrviaView& view, HintSink hints = nullptr);

    COrviaDoc& GetDocument() const { return m_document; }
    COrviaView& GetView() const { return m_view; }
    C3DScene& GetScene() const;
    C3DSceneRenderer& GetRenderer() const;

    void SetHintSink(HintSink hints) { m_hints = std::move(hints); }
    // Shows the hint with that string id (nothing without a hint line).
    void ShowHint(int stringId) const;

    // --- undo steps, each a group of its own under the string id `nameId`
    // The object as it is now.
    void RecordObjectState(C3DBase& object, int nameId);
    // The scene's camera as it is now.
    void RecordCameraState(int nameId);
    // Every spotlight of the scene, and the handle cone being dragged (its exact place;
    // the lights alone would put it back at the handle's standard distance).
    void RecordSpotlights(C3DBase* cone, int nameId);

private:
    COrviaDoc& m_document;
    COrviaView& m_view;
    HintSink m_hints;
};
