#include "scene/ModelPath.h"

std::string ModelFileName(const std::string& path) {
    // The drive-colon rule applies to the name after the last separator too, so that a
    // reduced name reduces to itself: it is reduced again every time a document is read.
    const size_t cut = path.find_last_of("/\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string ModelPathInFolder(const std::string& folder, const std::string& storedName) {
    const std::string name = ModelFileName(storedName);
    if (folder.empty() || name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos)
        return std::string();
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}
