#pragma once

#include "BRStyleWidget.h"

class QHBoxLayout;
class QLabel;
class QSpacerItem;
class BRStyleButton;

// The title bar of the popup dialogs: background picture, close button at the left and the
// title centred; dragging it moves the dialog it was bound to. Lives on the GUI thread.
class BRStyleWidgetTitle : public BRStyleWidget
{
    Q_OBJECT

public:
    explicit BRStyleWidgetTitle(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void ClearLogo();

private:
    QLabel* m_pLogo;
    QLabel* m_pTitle;
    BRStyleButton* m_pCloseButton;
    QHBoxLayout* m_pLayout;
    QSpacerItem* m_pRightSpacer;
};
