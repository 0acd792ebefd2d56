/*
 * Keeps a store's write group open from construction until End or destruction.
 */
#include "settings/CSettingsWriteGroup.h"

#include "settings/CSettingsKey.h"
#include "settings/CSettingsStore.h"

CSettingsWriteGroup::CSettingsWriteGroup(const CSettingsKey& key) : m_store(key.GetStore()) {
    m_store->BeginGroup();
}

CSettingsWriteGroup::~CSettingsWriteGroup() {
    End();
}

bool CSettingsWriteGroup::End() {
    if (!m_store)
        return true;
    const bool saved = m_store->EndGroup();
    // A later End, the destructor's included, then finds null and does not close the group twice.
    m_store.reset();
    return saved;
}
