/*
 * Gives both hooks empty bodies, so a page overrides only what it needs.
 */
#include "CCustomWidget.h"

CCustomWidget::CCustomWidget(QWidget* parent) : QWidget(parent) {}

void CCustomWidget::InitShowEventData() {}

void CCustomWidget::InitHideEventData() {}
