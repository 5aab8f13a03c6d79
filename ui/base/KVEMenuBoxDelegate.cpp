/*
 * Supplies the delegate's out-of-line destructor and a do-nothing default hook.
 */
#include "ui/base/KVEMenuBoxDelegate.h"

KVEMenuBoxDelegate::~KVEMenuBoxDelegate() = default;

void KVEMenuBoxDelegate::menuBoxHook() {}
