/*
 * Holds one retained dictionary of option models, which loadOptions fills in layers, getOption
 * reads and setOption changes together with the stored row. Until a dictionary has been supplied,
 * reads answer 0 and writes do nothing.
 */
#include "db/KVEOptionsDelegate.h"

#include "db/KVEOptionDefaults.h"
#include "db/KVXCoreDb.h"
#include "engine/CCDictionary.h"
#include "models/KVEOptionModel.h"

KVEOptionsDelegate::KVEOptionsDelegate() : m_options(nullptr) {}

KVEOptionsDelegate::~KVEOptionsDelegate() {
    if (m_options) m_options->release();
}

engine::CCDictionary* KVEOptionsDelegate::getOptions() {
    return m_options;
}

void KVEOptionsDelegate::setOptions(engine::CCDictionary* options) {
    // Retain comes before release so that passing the dictionary already held cannot free it in
    // between.
    if (options) options->retain();
    if (m_options) m_options->release();
    m_options = options;
}

void KVEOptionsDelegate::loadOptions(KVXCoreDb* coreDb, int group) {
    setOptions(engine::CCDictionary::create());
    buildOptionDefaults(kOptionDefaultsGame, m_options);
    if (group != kOptionDefaultsGame) buildOptionDefaults(group, m_options);
    // The stored rows come last because readOptions overwrites an entry with the same key.
    coreDb->readOptions(group, m_options);
}

int KVEOptionsDelegate::getOption(int optionId) {
    if (!m_options) return 0;
    auto* option = static_cast<KVEOptionModel*>(m_options->objectForIntKey(optionId));
    return option ? option->getOptionValue() : 0;
}

void KVEOptionsDelegate::setOption(KVXCoreDb* coreDb, int optionId, int value, int group) {
    if (!m_options) return;
    auto* option = static_cast<KVEOptionModel*>(m_options->objectForIntKey(optionId));
    if (option) {
        option->setOptionValue(value);
    } else {
        option = KVEOptionModel::create();
        option->setId(-1);
        option->setOptionKey(optionId);
        option->setOptionValue(value);
        option->setOptionGroup(group);
        m_options->setObjectForIntKey(option, optionId);
    }
    // Id -1 marks a model without a row; keeping the id that insertOption returns makes the next
    // change of this option an update, not a second row.
    if (option->getId() != -1) {
        coreDb->updateOption(option);
    } else {
        option->setId(static_cast<int>(coreDb->insertOption(option)));
    }
}
