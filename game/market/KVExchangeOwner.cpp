/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "game/market/KVExchangeOwner.h"

KVExchangeOwner::~KVExchangeOwner() = default;
