/*
 * Defines the interface's virtual destructor out of line, giving its vtable a home.
 */
#include "ui/base/KVEDialogBoxDelegate.h"

KVEDialogBoxDelegate::~KVEDialogBoxDelegate() = default;
