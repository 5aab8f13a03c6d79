/*
 * Supplies the out-of-line destructor for the story selection delegate.
 */
#include "ui/base/KVESelectBlockBoxDelegate.h"

KVESelectBlockBoxDelegate::~KVESelectBlockBoxDelegate() = default;
