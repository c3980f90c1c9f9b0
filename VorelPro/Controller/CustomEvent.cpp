/*
 * Casts the caller's number to the Qt event type as it is.
 */
#include "CustomEvent.h"

CCustomEvent::CCustomEvent(int type) : QEvent(static_cast<QEvent::Type>(type)) {}
