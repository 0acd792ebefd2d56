#pragma once
// An imported VRML or Inventor model. The model file is not copied into the document: the
// document keeps its file name, and the model is read again from the model folder whenever
// the object is built. A model that cannot be read leaves an object without a model (its
// placement and look are kept), never a failure of the document.
//
// The model folder is the application's setting; the application hands it over once at
// start-up (SetModelFolder). Until it does, documents' models are not read at all: a stored
// name is never looked up in the current directory.
//
// Relative references inside a model (textures, inlined files) resolve against the model
// file's own folder: the scene-graph reader searches the folder of the file it is reading,
// so the process's current directory is left alone.
//
// The reader's root for a VRML 2.0 file is a plain separator here, which has no bounding-box
// size field to take the 10-unit size hint; none is set, so the model's box is its own.

#include <memory>
#include <string>

#include "scene/C3DSceneObject.h"

class SoSeparator;

class C3DVRML : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DVRML)
public:
    enum EImportResult : int {
        kImportDone = 0,
        kImportNotSceneFile = 1,  // the file opened but is not a scene file
        kImportNotOpened = 3,     // the file did not open or holds no scene
        kImportRefused = 4,       // the model would harm the reader (see ModelCheck.h)
    };
    struct CImport {
        int result = kImportNotOpened;
        std::string why;                  // the user's message when the model was refused or did not open
        std::unique_ptr<C3DVRML> object;  // built and centred; only for kImportDone
    };
    // The size the model scale normalises to, in scene units.
    static constexpr float kModelScaleSize = 10.0f;

    C3DVRML();
    // An imported model: builds the nodes around the reader's root and centres the object
    // on the model's bounding box.
    C3DVRML(SoSeparator* modelRoot, const std::string& path);
    // Copies the scene-object part and the path; the copy reads the file again when built.
    C3DVRML(const C3DVRML& other);
    // Assigns the scene-object part; the model stays the target's own.
    C3DVRML& operator=(const C3DVRML& other);
    ~C3DVRML() override;

    // Reads a model file into a new object; the caller adds it to the scene.
    static CImport ImportModel(const std::string& path);

    static void SetModelFolder(const std::string& folder);
    static const std::string& GetModelFolder();

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    // Model scale := 10 / the largest extent of the bounding box (kept when the box is empty).
    void ComputeModelScale() override;

    const std::string& GetModelPath() const { return m_modelPath; }
    // What documents store: the file-name part of the path.
    const std::string& GetModelName() const { return m_modelName; }
    bool HasModel() const { return m_modelRoot != nullptr; }
    // Why the last build went without the model when the model was refused; else empty.
    const std::string& GetRefusal() const { return m_refusal; }
    SoSeparator* ModelRoot() const { return m_modelRoot; }

private:
    void AttachModel(SoSeparator* modelRoot);

    std::string m_modelPath;
    std::string m_modelName;
    std::string m_refusal;
    SoSeparator* m_modelRoot = nullptr;  // held by the root separator
};
