/*
 * Holds a number and two strings behind plain getters and setters, with no checks on what is
 * stored.
 */
#include "ui/lists/KVEGenericListItem.h"

KVEGenericListItem* KVEGenericListItem::create(int type, const std::string& text, const std::string& imageName) {
    // init is not run here: the member defaults and the three setters give the item its whole
    // state. A caller that keeps the item must retain it.
    auto* item = new KVEGenericListItem();
    item->autorelease();
    item->setType(type);
    item->setText(text);
    item->setImageName(imageName);
    return item;
}

bool KVEGenericListItem::init() {
    m_type = 0;
    m_text.clear();
    m_imageName.clear();
    return true;
}

int KVEGenericListItem::getType() const {
    return m_type;
}
void KVEGenericListItem::setType(int type) {
    m_type = type;
}
std::string KVEGenericListItem::getText() const {
    return m_text;
}
void KVEGenericListItem::setText(const std::string& text) {
    m_text = text;
}
std::string KVEGenericListItem::getImageName() const {
    return m_imageName;
}
void KVEGenericListItem::setImageName(const std::string& imageName) {
    m_imageName = imageName;
}
