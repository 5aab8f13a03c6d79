/*
 * Plain storage of one string; neither call triggers any of the keyboard callbacks.
 */
#include "ui/widgets/KVETextInputDelegate.h"

KVETextInputDelegate::~KVETextInputDelegate() = default;

std::string KVETextInputDelegate::getText() {
    return m_text;
}

void KVETextInputDelegate::setText(const std::string& text) {
    m_text = text;
}
