// Feeds arbitrary bytes to the wizard template reader. A template must either fail as a
// format error or read into a descriptor that writes and reads back with the same questions
// and strings; never a crash, a hang or a large allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "archive/CArchive.h"
#include "wizards/CWizardDescriptor.h"

namespace {

bool SameTemplate(const CWizardDescriptor& a, const CWizardDescriptor& b) {
    if (a.GetSceneFileName() != b.GetSceneFileName() || a.GetDescription() != b.GetDescription() ||
        a.GetQuestions().size() != b.GetQuestions().size())
        return false;
    for (size_t i = 0; i < a.GetQuestions().size(); ++i) {
        const CWizardQuestion& qa = *a.GetQuestions()[i];
        const CWizardQuestion& qb = *b.GetQuestions()[i];
        if (qa.GetPrompt() != qb.GetPrompt() || qa.GetAnswer() != qb.GetAnswer() ||
            qa.GetTargets() != qb.GetTargets())
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CWizardDescriptor read;
    try {
        read.ReadBytes(data, size);
    } catch (const CArchiveException&) {
        return 0;
    }
    const std::vector<uint8_t> written = read.ToBytes();
    CWizardDescriptor again;
    try {
        again.ReadBytes(written.data(), written.size());
    } catch (const CArchiveException&) {
        std::abort();  // what the program wrote does not read back
    }
    if (!SameTemplate(read, again))
        std::abort();
    return 0;
}
