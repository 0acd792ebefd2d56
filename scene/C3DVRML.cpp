/*
 * Checks and reads model files and hangs the result under a scene object's root node. ImportModel
 * reads a path picked by the caller and builds the object around the nodes; loading a document
 * instead finds the path from the stored name and the shared model folder, so that folder has to
 * be set first. Both ways go through ReadModelFile, and a failed read yields a result code.
 */
#include "scene/C3DVRML.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/nodes/SoSeparator.h>

#include <algorithm>

#include "scene/CNodeRef.h"
#include "scene/ModelCheck.h"
#include "scene/ModelPath.h"

namespace {
std::string& ModelFolder() {
    static std::string folder;
    return folder;
}

// The reference held by root keeps the nodes alive between reading them and attaching them to an
// object's own root.
struct CModelRead {
    int result = C3DVRML::kImportNotOpened;
    CNodeRef<SoSeparator> root;
    std::string why;  // for a refused model
};

// The model's own folder is searched first for the files it names (textures, inlines) for
// the time of one read.
class CModelFolderFirst {
public:
    explicit CModelFolderFirst(const std::string& path) : m_folder(SoInput::getPathname(path.c_str())) {
        // A path without a folder part gives an empty string; nothing is added then, and the
        // destructor makes the same test.
        if (m_folder.getLength() > 0)
            SoInput::addDirectoryFirst(m_folder.getString());
    }
    ~CModelFolderFirst() {
        if (m_folder.getLength() > 0)
            SoInput::removeDirectory(m_folder.getString());
    }
    // A copy would remove the same search folder a second time.
    CModelFolderFirst(const CModelFolderFirst&) = delete;
    CModelFolderFirst& operator=(const CModelFolderFirst&) = delete;

private:
    SbString m_folder;
};

// A model is a file the reader recognises that yields at least one node. It is checked first:
// the reader itself would crash on a model that includes itself or nests too deep, and stall
// on one that names a FIFO.
CModelRead ReadModelFile(const std::string& path) {
    CModelRead read;
    if (path.empty())
        return read;
    const CModelFolderFirst folderFirst(path);
    const ModelCheck::CResult checked = ModelCheck::Check(path);
    if (checked.verdict != ModelCheck::EVerdict::kReadable) {
        read.why = ModelCheck::Message(path, checked);
        // A file that could not be opened keeps the default result but still carries its message
        // in why.
        if (checked.verdict != ModelCheck::EVerdict::kNotOpened)
            read.result = C3DVRML::kImportRefused;
        return read;
    }
    SoInput in;
    // TRUE keeps the library from printing its own error when the file is not found.
    if (!in.openFile(path.c_str(), TRUE))
        return read;
    if (!in.isValidFile()) {
        in.closeFile();
        read.result = C3DVRML::kImportNotSceneFile;
        return read;
    }
    read.root.Reset(SoDB::readAll(&in));
    in.closeFile();
    // A failed parse gives a null root and an empty file one without children; both stay
    // kImportNotOpened.
    if (read.root && read.root->getNumChildren() > 0)
        read.result = C3DVRML::kImportDone;
    else
        read.root.Reset();
    return read;
}
}  // namespace

ORVIA_IMPLEMENT_SERIAL(C3DVRML, C3DSceneObject, 1)

C3DVRML::C3DVRML() {
    m_type = kTypeVRML;
}

C3DVRML::C3DVRML(SoSeparator* modelRoot, const std::string& path)
    : m_modelPath(path), m_modelName(ModelFileName(path)) {
    m_type = kTypeVRML;
    // The base version is called by name because this class's BuildNodes would read the file
    // again. It has to come first, as AttachModel needs the root node.
    C3DSceneObject::BuildNodes();
    AttachModel(modelRoot);
    m_built = 1;
    CentreOnBoundingBox();
    UpdateNodes();
}

C3DVRML::C3DVRML(const C3DVRML& other)
    : C3DSceneObject(other), m_modelPath(other.m_modelPath), m_modelName(other.m_modelName) {
    m_type = kTypeVRML;
}

C3DVRML& C3DVRML::operator=(const C3DVRML& other) {
    C3DSceneObject::operator=(other);
    return *this;
}

C3DVRML::~C3DVRML() = default;

C3DVRML::CImport C3DVRML::ImportModel(const std::string& path) {
    CImport import;
    CModelRead read = ReadModelFile(path);
    import.result = read.result;
    import.why = std::move(read.why);
    if (read.result == kImportDone)
        import.object = std::make_unique<C3DVRML>(read.root.Get(), path);
    return import;
}

void C3DVRML::SetModelFolder(const std::string& folder) {
    ModelFolder() = folder;
}

const std::string& C3DVRML::GetModelFolder() {
    return ModelFolder();
}

void C3DVRML::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_modelName;
        return;
    }
    std::string stored;
    ar >> stored;
    m_modelName = ModelFileName(stored);
    m_modelPath = ModelPathInFolder(ModelFolder(), stored);
    BuildNodes();
    if (!m_refusal.empty())
        ar.NoteLeftOut(m_refusal);
}

std::unique_ptr<C3DBase> C3DVRML::Clone() const {
    return std::make_unique<C3DVRML>(*this);
}

// Neither centres nor sizes the model: that happened at import, and the stored transform
// carries the result.
void C3DVRML::BuildNodes() {
    C3DSceneObject::BuildNodes();
    // Cleared before the read so that HasModel is false if the read fails.
    m_modelRoot = nullptr;
    CModelRead read = ReadModelFile(m_modelPath);
    if (read.result == kImportDone)
        AttachModel(read.root.Get());
    // A model that is merely absent leaves this empty, so Serialize reports only refused ones.
    m_refusal = read.result == kImportRefused ? read.why : std::string();
    m_built = 1;
    UpdateNodes();
}

void C3DVRML::AttachModel(SoSeparator* modelRoot) {
    m_modelRoot = modelRoot;
    if (modelRoot)
        RootNode()->addChild(modelRoot);
}

void C3DVRML::ComputeModelScale() {
    C3DBox box;
    GetBoundingBox(box);
    const C3DVec size = box.max - box.min;
    const float largest = std::max({size.x, size.y, size.z});
    // A box of 4 by 2 by 20 gives 10 / 20 = 0.5. The test above avoids dividing by zero.
    if (largest > 0)
        m_modelScale = kModelScaleSize / largest;
}
