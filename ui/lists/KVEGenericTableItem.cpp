/*
 * Stores the numbers and texts of one table row, with no logic tying one field to another. create
 * runs init, which puts the fields into a known starting state, and hands back an autoreleased
 * item; callers then fill in what they need through the setters. The numbered extra texts and
 * values live in two arrays, indexed one below the number in the accessor's name.
 */
#include "ui/lists/KVEGenericTableItem.h"

KVEGenericTableItem* KVEGenericTableItem::create() {
    auto* item = new KVEGenericTableItem();
    // The item joins the autorelease pool only after init succeeds, so the failure path can delete
    // it directly; deleting an item already in the pool would leave the pool a dangling pointer.
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Running init again on a used row wipes it. refId goes to 0, not to the -1 that rumorItem treats
// as nothing learned.
bool KVEGenericTableItem::init() {
    m_type = m_itemId = m_refId = m_talentId = m_count = 0;
    // Unlike the other numbers this flag starts at 1, so a row stays marked disabled until
    // setDisabled(0) is called.
    m_disabled = 1;
    m_title.clear();
    m_text.clear();
    m_cornerText.clear();
    m_detailText.clear();
    m_imageName.clear();
    // Both loops take references, since a copy would be cleared in place of the member.
    for (std::string& text : m_extraTexts) text.clear();
    for (int& value : m_values) value = 0;
    return true;
}

int KVEGenericTableItem::getType() const {
    return m_type;
}
void KVEGenericTableItem::setType(int type) {
    m_type = type;
}
int KVEGenericTableItem::getItemId() const {
    return m_itemId;
}
void KVEGenericTableItem::setItemId(int itemId) {
    m_itemId = itemId;
}
int KVEGenericTableItem::getRefId() const {
    return m_refId;
}
void KVEGenericTableItem::setRefId(int refId) {
    m_refId = refId;
}
int KVEGenericTableItem::getTalentId() const {
    return m_talentId;
}
void KVEGenericTableItem::setTalentId(int talentId) {
    m_talentId = talentId;
}
// An int rather than a bool: the number last set comes back as it is, not reduced to 0 or 1.
int KVEGenericTableItem::getDisabled() const {
    return m_disabled;
}
void KVEGenericTableItem::setDisabled(int disabled) {
    m_disabled = disabled;
}
// The text getters return copies, so a string a caller holds does not change when the row is set
// again.
std::string KVEGenericTableItem::getTitle() const {
    return m_title;
}
void KVEGenericTableItem::setTitle(const std::string& title) {
    m_title = title;
}
std::string KVEGenericTableItem::getText() const {
    return m_text;
}
void KVEGenericTableItem::setText(const std::string& text) {
    m_text = text;
}
std::string KVEGenericTableItem::getCornerText() const {
    return m_cornerText;
}
void KVEGenericTableItem::setCornerText(const std::string& cornerText) {
    m_cornerText = cornerText;
}
std::string KVEGenericTableItem::getDetailText() const {
    return m_detailText;
}
void KVEGenericTableItem::setDetailText(const std::string& detailText) {
    m_detailText = detailText;
}
// The caller's number, not derived from the other fields.
int KVEGenericTableItem::getCount() const {
    return m_count;
}
void KVEGenericTableItem::setCount(int count) {
    m_count = count;
}
std::string KVEGenericTableItem::getImageName() const {
    return m_imageName;
}
void KVEGenericTableItem::setImageName(const std::string& imageName) {
    m_imageName = imageName;
}

// Extra text n sits at index n - 1: setExtraText3 writes m_extraTexts[2], which getExtraText3
// reads.
std::string KVEGenericTableItem::getExtraText1() const {
    return m_extraTexts[0];
}
void KVEGenericTableItem::setExtraText1(const std::string& text) {
    m_extraTexts[0] = text;
}
std::string KVEGenericTableItem::getExtraText2() const {
    return m_extraTexts[1];
}
void KVEGenericTableItem::setExtraText2(const std::string& text) {
    m_extraTexts[1] = text;
}
std::string KVEGenericTableItem::getExtraText3() const {
    return m_extraTexts[2];
}
void KVEGenericTableItem::setExtraText3(const std::string& text) {
    m_extraTexts[2] = text;
}
std::string KVEGenericTableItem::getExtraText4() const {
    return m_extraTexts[3];
}
void KVEGenericTableItem::setExtraText4(const std::string& text) {
    m_extraTexts[3] = text;
}
std::string KVEGenericTableItem::getExtraText5() const {
    return m_extraTexts[4];
}
void KVEGenericTableItem::setExtraText5(const std::string& text) {
    m_extraTexts[4] = text;
}

// The same shift applies here: after setValue7(40), m_values[6] is 40 and getValue7 returns it.
int KVEGenericTableItem::getValue1() const {
    return m_values[0];
}
void KVEGenericTableItem::setValue1(int value) {
    m_values[0] = value;
}
int KVEGenericTableItem::getValue2() const {
    return m_values[1];
}
void KVEGenericTableItem::setValue2(int value) {
    m_values[1] = value;
}
int KVEGenericTableItem::getValue3() const {
    return m_values[2];
}
void KVEGenericTableItem::setValue3(int value) {
    m_values[2] = value;
}
int KVEGenericTableItem::getValue4() const {
    return m_values[3];
}
void KVEGenericTableItem::setValue4(int value) {
    m_values[3] = value;
}
int KVEGenericTableItem::getValue5() const {
    return m_values[4];
}
void KVEGenericTableItem::setValue5(int value) {
    m_values[4] = value;
}
int KVEGenericTableItem::getValue6() const {
    return m_values[5];
}
void KVEGenericTableItem::setValue6(int value) {
    m_values[5] = value;
}
int KVEGenericTableItem::getValue7() const {
    return m_values[6];
}
void KVEGenericTableItem::setValue7(int value) {
    m_values[6] = value;
}

void KVEGenericTableItem::onItemHook() {}
