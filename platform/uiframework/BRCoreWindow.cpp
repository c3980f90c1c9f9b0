/*
 * Builds a frameless main window with its own title row and menu, and routes the menu's entries to
 * slots that a derived class may declare. The constructor creates the widgets first and fills in
 * their texts last; the same text step runs again on each language change. Commands are looked up
 * by name in the meta-object at run time, so this class needs no knowledge of its subclasses. The
 * resizeable flag and the maximise button's visibility together decide whether the window can be
 * maximised from the title.
 */
#include "BRCoreWindow.h"

#include <utility>

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>

#include "BRApplicationInfo.h"
#include "BRCoreTitleBar.h"
#include "CSkin.h"
#include "CWindowTranslucency.h"

namespace
{

constexpr int kTitleHeight = 42;
constexpr int kButtonSize = 24;
constexpr const char* kLogoImage = "title_logo.png";

// The parent owns the button. It takes no keyboard focus, so a click on it leaves the focus in the
// window's content.
QPushButton* MakeTitleButton(QWidget* pParent, const char* pName, bool bVisible)
{
    auto* pButton = new QPushButton(pParent);
    pButton->setObjectName(pName);
    pButton->setFixedSize(kButtonSize, kButtonSize);
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setFlat(true);
    pButton->setCursor(Qt::PointingHandCursor);
    pButton->setVisible(bVisible);
    return pButton;
}

} // namespace

// The order matters: BuildMenu connects to the menu button made in BuildTitle, and
// RetranslateTitle uses the buttons and actions of both without checking for null.
BRCoreWindow::BRCoreWindow(QWidget* parent, int nFlags) : QMainWindow(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint);
    CWindowTranslucency::Apply(this);
    BuildTitle(nFlags);
    BuildMenu();
    RetranslateTitle();
    connect(BRUIFramework::BRApplicationInfo::GetInstance(),
            &BRUIFramework::BRApplicationInfo::SignalInfoChanged, this, &BRCoreWindow::SlotInfoChanged);
    // Only later changes of the window title reach the label, so the title has to be set after
    // this constructor has run.
    connect(this, &QWidget::windowTitleChanged, m_pLabelTitle, &QLabel::setText);
}

BRCoreWindow::~BRCoreWindow() = default;

void BRCoreWindow::BuildTitle(int nFlags)
{
    m_pTitleWidget = new BRCoreTitleBar(this);
    m_pTitleWidget->setFixedHeight(kTitleHeight);

    m_pLabelLogo = new QLabel(m_pTitleWidget);
    m_pLabelLogo->setObjectName("label_logo");
    m_pLabelLogo->setFixedSize(kButtonSize, kButtonSize);
    m_pLabelLogo->setScaledContents(true);
    m_pLabelLogo->setPixmap(
        QPixmap(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetImagePath() + kLogoImage));

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    m_pLabelTitle = new QLabel(m_pTitleWidget);
    m_pLabelTitle->setObjectName("label_title");
    m_pLabelTitle->setFont(pSkin->GetFontStyle(CSkin::eFontBody));
    // Plain text keeps characters such as "<" in a title from being taken for markup.
    m_pLabelTitle->setTextFormat(Qt::PlainText);
    m_pLabelInfo = new QLabel(m_pTitleWidget);
    m_pLabelInfo->setObjectName("label_info");
    m_pLabelInfo->setFont(pSkin->GetFontStyle(CSkin::eFontControl));
    m_pLabelInfo->setTextFormat(Qt::PlainText);
    // Picks up a text set before this window existed; later ones arrive through SlotInfoChanged.
    m_pLabelInfo->setText(BRUIFramework::BRApplicationInfo::GetInfo());

    // The shell inserts spacings at fixed positions, so both rows keep all their items even when
    // a button is hidden: five items on the left, four on the right.
    auto* pLeft = new QHBoxLayout;
    pLeft->setObjectName("title_hlayout1");
    pLeft->setContentsMargins(0, 0, 0, 0);
    pLeft->addWidget(m_pLabelLogo);
    pLeft->addSpacing(6);
    pLeft->addWidget(m_pLabelTitle);
    pLeft->addSpacing(10);
    pLeft->addWidget(m_pLabelInfo);

    // A flag that is not given hides its button but still creates it, so the other methods can use
    // all four pointers freely.
    m_pBtnMenu = MakeTitleButton(m_pTitleWidget, "btnMenu", nFlags & eMenuButton);
    m_pBtnMin = MakeTitleButton(m_pTitleWidget, "btnMin", nFlags & eMinimizeButton);
    m_pBtnMax = MakeTitleButton(m_pTitleWidget, "btnMax", nFlags & eMaximizeButton);
    m_pBtnClose = MakeTitleButton(m_pTitleWidget, "btnClose", nFlags & eCloseButton);
    auto* pRight = new QHBoxLayout;
    pRight->setObjectName("title_hlayout2");
    pRight->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* pButton : {m_pBtnMenu, m_pBtnMin, m_pBtnMax, m_pBtnClose}) {
        pRight->addWidget(pButton);
    }

    auto* pRow = new QHBoxLayout(m_pTitleWidget);
    pRow->setObjectName("title_hlayout");
    pRow->setContentsMargins(12, 0, 0, 0);
    pRow->setSpacing(0);
    pRow->addLayout(pLeft);
    pRow->addStretch(1);
    pRow->addLayout(pRight);

    connect(m_pBtnMenu, &QPushButton::clicked, this, &BRCoreWindow::SlotShowMenu);
    connect(m_pBtnMin, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_pBtnMax, &QPushButton::clicked, this, &BRCoreWindow::SlotToggleMaximized);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pTitleWidget, &BRCoreTitleBar::SignalDoubleClicked, this, &BRCoreWindow::SlotToggleMaximized);
}

void BRCoreWindow::BuildMenu()
{
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName("menu_title");
    // The menu takes the title's body font: the platform's default menu font is far smaller.
    m_pMenu->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(CSkin::eFontBody));
    // The entries start without text; RetranslateTitle supplies it, so each wording stands in one
    // place.
    m_pActLanguage = m_pMenu->addAction(QString(), this, &BRCoreWindow::SlotMenuLanguage);
    m_pActLevel = m_pMenu->addAction(QString(), this, &BRCoreWindow::SlotMenuLevel);
    m_pActFeedback = m_pMenu->addAction(QString(), this, &BRCoreWindow::SlotMenuFeedback);
    m_pMenu->addSeparator();
    m_pActExit = m_pMenu->addAction(QString(), this, &BRCoreWindow::SlotMenuExit);
    m_pActLanguage->setObjectName("action_language");
    m_pActLevel->setObjectName("action_level");
    m_pActFeedback->setObjectName("action_feedback");
    m_pActExit->setObjectName("action_exit");
    // The open menu takes the mouse, so the button never sees the pointer leave; drop its
    // highlight when the menu closes elsewhere.
    connect(m_pMenu, &QMenu::aboutToHide, this, [this]() {
        // When the pointer is still over the button, the highlight is right and stays.
        if (!m_pBtnMenu->rect().contains(m_pBtnMenu->mapFromGlobal(QCursor::pos()))) {
            m_pBtnMenu->setAttribute(Qt::WA_UnderMouse, false);
            m_pBtnMenu->update();
        }
    });
}

void BRCoreWindow::RetranslateTitle()
{
    m_pActLanguage->setText(tr("Language"));
    m_pActLevel->setText(tr("Security Level"));
    m_pActFeedback->setText(tr("Feedback"));
    m_pActExit->setText(tr("Exit"));
    m_pBtnMenu->setToolTip(tr("Menu"));
    m_pBtnMin->setToolTip(tr("Minimize"));
    m_pBtnMax->setToolTip(tr("Maximize"));
    m_pBtnClose->setToolTip(tr("Close"));
}

QWidget* BRCoreWindow::GetTitleWidget() const
{
    return m_pTitleWidget;
}

QMenu* BRCoreWindow::GetTitleMenu() const
{
    return m_pMenu;
}

// Fixing the size freezes the window at its size at the time of the call, so lay it out first.
// Allowing resizing again resets both limits to Qt's widest range and so drops any minimum or
// maximum set elsewhere.
void BRCoreWindow::SetResizeable(bool bResizeable)
{
    m_bResizeable = bResizeable;
    if (bResizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
    m_pBtnMax->setEnabled(bResizeable);
}

bool BRCoreWindow::IsResizeable() const
{
    return m_bResizeable;
}

void BRCoreWindow::SetButtonMaximizedHide(bool bHide)
{
    m_pBtnMax->setVisible(!bHide);
}

void BRCoreWindow::SlotLanguageChange()
{
    // The new texts come back to this window as a LanguageChange event, which changeEvent handles.
    BRUIFramework::BRApplicationInfo::ReloadLanguage();
}

void BRCoreWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        RetranslateTitle();
    }
    QMainWindow::changeEvent(e);
}

void BRCoreWindow::SlotMenuLanguage()
{
    InvokeCommand(kLanguageSlot);
}

void BRCoreWindow::SlotMenuLevel()
{
    InvokeCommand(kLevelSlot);
}

void BRCoreWindow::SlotMenuFeedback()
{
    BRUIFramework::BRApplicationInfo::StartFeedback(true);
}

void BRCoreWindow::SlotMenuExit()
{
    // A subclass with its own close command decides how the program ends; the window closes
    // directly only when there is none or the call could not be queued.
    if (!InvokeCommand(kCloseSlot)) {
        close();
    }
}

void BRCoreWindow::SlotShowMenu()
{
    // Offer only the commands this window's class provides.
    const std::pair<QAction*, const char*> commands[] = {{m_pActLanguage, kLanguageSlot},
                                                         {m_pActLevel, kLevelSlot}};
    // Checked at each opening rather than in the constructor, where metaObject() would not yet
    // answer for the derived class.
    for (const auto& command : commands) {
        command.first->setVisible(HasCommand(command.second));
    }
    // Below its button and ending where the button ends: the button sits at the window's right,
    // and a menu hanging to the right would reach past the window's edge.
    const QPoint below = m_pBtnMenu->mapToGlobal(QPoint(m_pBtnMenu->width(), m_pBtnMenu->height()));
    // The width is asked for after the entries were shown or hidden, so it fits what is displayed.
    // With the button's lower right corner at (824, 34) and a menu 150 wide, the menu opens at
    // (674, 34).
    m_pMenu->popup(QPoint(below.x() - m_pMenu->sizeHint().width(), below.y()));
}

void BRCoreWindow::SlotToggleMaximized()
{
    // A double click on the bar arrives here without passing the button, so the button's limits
    // are tested again. isVisibleTo asks whether the button itself was hidden, whatever the state
    // of the window.
    if (!m_bResizeable || !m_pBtnMax->isVisibleTo(this)) {
        return;
    }
    isMaximized() ? showNormal() : showMaximized();
}

void BRCoreWindow::SlotInfoChanged(const QString& strInfo)
{
    m_pLabelInfo->setText(strInfo);
}

bool BRCoreWindow::HasCommand(const char* pSlot) const
{
    // metaObject() is virtual and therefore covers the slots of the derived class. The name is
    // completed to a signature, "Name" to "Name()", so only a method callable without arguments,
    // and known to Qt's meta-object system, is found; otherwise the index is -1.
    return metaObject()->indexOfMethod(QByteArray(pSlot).append("()").constData()) >= 0;
}

// True means that the call was queued, not that it has run; it runs when control is back in the
// event loop. The lookup comes first, so a missing command simply gives false without Qt's warning
// about an unknown method.
bool BRCoreWindow::InvokeCommand(const char* pSlot)
{
    // Queued, so the menu has closed before the command opens its dialog.
    return HasCommand(pSlot) && QMetaObject::invokeMethod(this, pSlot, Qt::QueuedConnection);
}
