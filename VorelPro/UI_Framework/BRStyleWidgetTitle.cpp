/*
 * Builds the title bar in its constructor: creates the children, lays them out in one row, gives
 * them skin pictures and wires the close button to the base class slot. Closing and dragging both
 * need a window bound through setEnabledMouseDrag.
 */
#include "BRStyleWidgetTitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "BRStyleButton.h"
#include "CKitSkin.h"

BRStyleWidgetTitle::BRStyleWidgetTitle(QWidget* parent) : BRStyleWidget(parent)
{
    m_pLogo = new QLabel(this);
    m_pLogo->setObjectName("label_logo");
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName("label_title");
    m_pCloseButton = new BRStyleButton(this);
    m_pCloseButton->setObjectName("pushButton_close");
    m_pRightSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

    m_pLogo->setFixedSize(18, 18);
    m_pLogo->setScaledContents(true);
    m_pCloseButton->setFixedSize(12, 12);
    m_pCloseButton->setIconSize(QSize(12, 12));
    m_pCloseButton->setFlat(true);
    // The close button must never become a dialog's default button or take the focus.
    m_pCloseButton->setAutoDefault(false);
    m_pCloseButton->setFocusPolicy(Qt::NoFocus);

    m_pTitle->setText("Brintor Vorel Pro");
    // Plain text shows a title exactly as given, even when it contains markup characters.
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setFont(CKitSkin::Font(8));
    m_pTitle->setAttribute(Qt::WA_TranslucentBackground);
    m_pLogo->setAttribute(Qt::WA_TranslucentBackground);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(6);
    m_pLayout->setObjectName("horizontalLayout");
    m_pLayout->setContentsMargins(12, 0, 8, 0);
    m_pLayout->addWidget(m_pCloseButton);
    // This spacer and the equal one at the end share the free width, which keeps logo and title in
    // the middle of the space right of the close button.
    m_pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLayout->addWidget(m_pLogo);
    m_pLayout->addWidget(m_pTitle);
    m_pLayout->addItem(m_pRightSpacer);

    setBackgroundImage(CKitSkin::Image("/title_bg.png"));
    m_pLogo->setPixmap(QPixmap(CKitSkin::Image("/vorelpro_icon_22.png")));
    m_pCloseButton->setImages(CKitSkin::Image("/exit_normal.png"), CKitSkin::Image("/exit_hover.png"),
                              CKitSkin::Image("/exit_hover.png"), QString());

    m_pTitle->setStyleSheet("color: #484848; ");
    // A hidden widget takes no room in the layout, so the title alone is centred.
    m_pLogo->hide();

    // The slot closes the bound window, not this bar; with no window bound, a click does nothing.
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &BRStyleWidget::slotClosePWidget);
}

void BRStyleWidgetTitle::setText(const QString& text)
{
    m_pTitle->setText(text);
}

QString BRStyleWidgetTitle::text() const
{
    return m_pTitle->text();
}

void BRStyleWidgetTitle::ClearLogo()
{
    // Only the picture goes; the label itself stays in the layout.
    m_pLogo->clear();
}
