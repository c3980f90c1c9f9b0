/*
 * Runs a row or column of tab buttons, one of which is the current tab. The Add methods build a
 * button, put it in the layout and append it to m_obLTabButtons; its stored number is normally its
 * index in that list, and slotChangeTabBtn treats the number it receives as such an index. That
 * slot swaps the button states and emits the switch signal, while the setters change the tab
 * without emitting it. The button size must be set before tabs are added.
 */
#include "BRTabControlWidget.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpacerItem>
#include <QStyleOption>

#include "BRCustomNOButton.h"
#include "CKitSkin.h"

namespace
{
// Distance in pixels from the top of the button to the caption area, for the two kinds of function
// tab.
constexpr int kFunctionCaptionTop = 30;
constexpr int kFunctionCaptionTopB = 50;
// The selected tab's picture draws a bar along its left edge; captions keep clear of it on both
// sides so they stay centred.
constexpr int kSelectionBarWidth = 6;
} // namespace

BRTabControlWidget::BRTabControlWidget(QWidget* parent) : BRTabControlWidget(parent, eTabVertical) {}

BRTabControlWidget::BRTabControlWidget(QWidget* parent, TAB_CONTROL_STYLE style) : QWidget(parent)
{
    SetTabControlStyle(style);
}

BRTabControlWidget::~BRTabControlWidget()
{
    // A spacer taken out of the layout belongs to nobody but the bar.
    if (m_pVerticalSpacer && !SpacerInLayout())
        delete m_pVerticalSpacer;
}

void BRTabControlWidget::SetTabControlStyle(TAB_CONTROL_STYLE style)
{
    // The constructor already makes the layout, so a later call with another style has no effect.
    if (m_pLayout)
        return;
    if (style == eTabHorizontal) {
        m_pLayout = new QHBoxLayout(this);
        m_pLayout->setSpacing(20);
        m_pLayout->setContentsMargins(20, 0, 0, 0);
        m_pLayout->setObjectName("horizontalLayout");
    } else {
        m_pLayout = new QVBoxLayout(this);
        m_pLayout->setSpacing(0);
        m_pLayout->setContentsMargins(0, 0, 0, 0);
        m_pLayout->setObjectName("verticalLayout");
    }
}

void BRTabControlWidget::SetCustomButtonGeometry(int width, int height)
{
    // The size is read when a button or label is built, so those already added keep theirs.
    m_nBtnWidth = width;
    m_nBtnHeight = height;
}

BRCustomNOButton* BRTabControlWidget::CreateTabButton(const QString& normal, const QString& hover,
                                                      const QString& pressed, const QString& selected,
                                                      const QString& disabled)
{
    BRCustomNOButton* pButton = new BRCustomNOButton(this);
    pButton->SetCustomButtonBkFileName(normal, hover, pressed, selected, disabled);
    pButton->SetCustomButtonGeometry(m_nBtnWidth, m_nBtnHeight);
    return pButton;
}

void BRTabControlWidget::AppendTab(BRCustomNOButton* pButton, int nUserData)
{
    // Buttons join the layout and the list together, so both hold them in the same order; labels
    // and spacers sit in the layout only.
    m_pLayout->addWidget(pButton);
    pButton->SetUserData(nUserData);
    m_obLTabButtons.append(pButton);
    connect(pButton, &BRCustomNOButton::signalClickBtn, this, &BRTabControlWidget::slotChangeTabBtn);
}

void BRTabControlWidget::AddFunctionTab(int nCaptionTop, const QString& text, const QString& normal,
                                        const QString& hover, const QString& pressed, const QString& selected,
                                        const QString& disabled)
{
    BRCustomNOButton* pButton = CreateTabButton(normal, hover, pressed, selected, disabled);
    const QColor grey("#787878");
    const QColor blue("#2990ff");
    pButton->SetCustomButtonTextColor(grey, grey, blue, blue, grey);
    pButton->SetBtnTextFont(CKitSkin::Font(8));
    pButton->setText(text);
    // The two points are opposite corners. A 100 by 80 button with a caption top of 30 gets the
    // area from (6, 30) to (94, 80).
    pButton->SetCustomButtonTextPos(QRect(QPoint(kSelectionBarWidth, nCaptionTop),
                                          QPoint(m_nBtnWidth - kSelectionBarWidth, m_nBtnHeight)));
    // The list size before the append is the index the new button will have.
    AppendTab(pButton, m_obLTabButtons.size());
}

void BRTabControlWidget::AddFunctionTabButton(const QString& text, const QString& normal,
                                              const QString& hover, const QString& pressed,
                                              const QString& selected, const QString& disabled)
{
    AddFunctionTab(kFunctionCaptionTop, text, normal, hover, pressed, selected, disabled);
}

void BRTabControlWidget::AddFunctionTabButtonB(const QString& text, const QString& normal,
                                               const QString& hover, const QString& pressed,
                                               const QString& selected, const QString& disabled)
{
    AddFunctionTab(kFunctionCaptionTopB, text, normal, hover, pressed, selected, disabled);
}

// Builds a genre button but does not add it, so each caller can finish its own settings before
// AppendTab.
BRCustomNOButton* BRTabControlWidget::AddGenreTab(const QString& text, const QString& normal,
                                                  const QString& hover, const QString& pressed,
                                                  const QString& selected, const QString& disabled)
{
    BRCustomNOButton* pButton = CreateTabButton(normal, hover, pressed, selected, disabled);
    pButton->SetCustomButtonTextAlignmentStyle(Qt::AlignLeft | Qt::AlignVCenter);
    pButton->SetRightClickedMark(true);
    // This leaves 40 pixels free at the left and 20 at the right: a 176 wide button gets a caption
    // 116 wide, from 40 to 156.
    pButton->SetCustomButtonTextPos(QRect(40, 0, m_nBtnWidth - 60, m_nBtnHeight));
    pButton->setText(text);
    pButton->setObjectName(text);
    return pButton;
}

void BRTabControlWidget::AddGenreTabButton(const QString& text, const QString& normal, const QString& hover,
                                           const QString& pressed, const QString& selected,
                                           const QString& disabled)
{
    BRCustomNOButton* pButton = AddGenreTab(text, normal, hover, pressed, selected, disabled);
    pButton->SetBtnTextFont(CKitSkin::Font(0));
    AppendTab(pButton, m_obLTabButtons.size());
    connect(pButton, &BRCustomNOButton::signalTextChange, this, &BRTabControlWidget::slotLineEditFocusout);
}

void BRTabControlWidget::AddGenreStaticTabButton(int userData, const QString& text, QMenu* menu,
                                                 const QString& normal, const QString& hover,
                                                 const QString& pressed, const QString& selected,
                                                 const QString& disabled)
{
    BRCustomNOButton* pButton = AddGenreTab(text, normal, hover, pressed, selected, disabled);
    pButton->SetEditMark(false);
    if (menu)
        pButton->SetContextMenu(menu);
    // The caller's number is stored in place of the list index. DeleteGenreTabButtonByIndex
    // replaces it with the index when a tab before this one is deleted.
    AppendTab(pButton, userData);
}

void BRTabControlWidget::AddQLabelControl(const QString& text)
{
    // The label is not in the tab list, so it does not shift tab indexes.
    QLabel* pLabel = new QLabel(text, this);
    pLabel->setStyleSheet("QLabel{padding-left: 8px;padding-top: 0px}");
    pLabel->setMinimumSize(m_nBtnWidth, m_nBtnHeight);
    pLabel->setMaximumSize(m_nBtnWidth, m_nBtnHeight);
    pLabel->setFont(CKitSkin::Font(1));
    m_pLayout->addWidget(pLabel);
}

void BRTabControlWidget::AddHorizontalSpacer()
{
    m_pLayout->addStretch(0);
}

void BRTabControlWidget::AddVerticalSpacer()
{
    // Only a spacer taken out by RemoveVerticalSpacer is freed here; one still in the layout stays
    // there beside the new one.
    if (m_pVerticalSpacer && !SpacerInLayout())
        delete m_pVerticalSpacer;
    m_pVerticalSpacer = new QSpacerItem(5, 5, QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_pLayout->addItem(m_pVerticalSpacer);
}

void BRTabControlWidget::RemoveVerticalSpacer()
{
    // removeItem does not delete the item, so the pointer is kept for a later AddVerticalSpacer,
    // ClearAllSubControl or the destructor to free.
    if (m_pVerticalSpacer)
        m_pLayout->removeItem(m_pVerticalSpacer);
}

bool BRTabControlWidget::SpacerInLayout() const
{
    // Comparing addresses is enough, and the spacer itself is not touched. The answer tells
    // callers whether the layout still owns it.
    for (int i = 0; i < m_pLayout->count(); ++i) {
        if (m_pLayout->itemAt(i) == m_pVerticalSpacer)
            return true;
    }
    return false;
}

bool BRTabControlWidget::IsValidTab(int n) const
{
    // The index -1, which stands for no current tab, fails here, as does any index into an empty
    // list.
    return n >= 0 && n < m_obLTabButtons.size();
}

// Makes the same switch as slotChangeTabBtn but without signalTabButtonSwitch, so code can move
// the selection without telling listeners.
void BRTabControlWidget::SetCurrentTabButton(int n)
{
    if (n == m_nCurrentIndex || !IsValidTab(n))
        return;
    if (IsValidTab(m_nCurrentIndex))
        m_obLTabButtons[m_nCurrentIndex]->SetBtnState(BRCustomNOButton::eBtnNormal);
    m_obLTabButtons[n]->SetBtnState(BRCustomNOButton::eBtnSelected);
    m_nCurrentIndex = n;
}

void BRTabControlWidget::SetDefaultDownBtn(int n)
{
    if (!IsValidTab(n))
        return;
    // Unlike SetCurrentTabButton this also acts when n is already current. After
    // ClearAllSubControl the index is 0, so tab 0 can be marked as selected this way. The tab
    // selected before is not set back, so use it while none is selected.
    m_obLTabButtons[n]->SetBtnState(BRCustomNOButton::eBtnSelected);
    m_nCurrentIndex = n;
}

void BRTabControlWidget::SetEnableStatus(int n, bool enable)
{
    if (IsValidTab(n))
        m_obLTabButtons[n]->SetCustomButtonEnable(enable);
}

int BRTabControlWidget::GetTabControlBtnNum() const
{
    return m_obLTabButtons.size();
}

int BRTabControlWidget::GetCurrentTabButton() const
{
    return m_nCurrentIndex;
}

BRCustomNOButton* BRTabControlWidget::GetTabBtnPointer(int n) const
{
    return IsValidTab(n) ? m_obLTabButtons[n] : nullptr;
}

BRCustomNOButton* BRTabControlWidget::GetCustomButtonByIndex(unsigned int n) const
{
    // A negative number passed by a caller turns into a huge unsigned one and yields null.
    return n < static_cast<unsigned int>(m_obLTabButtons.size()) ? m_obLTabButtons[static_cast<int>(n)]
                                                                 : nullptr;
}

void BRTabControlWidget::slotChangeTabBtn(int nNewTabBtnIndex)
{
    if (nNewTabBtnIndex == m_nCurrentIndex || !IsValidTab(nNewTabBtnIndex))
        return;
    // No tab may be current after a deletion, so the old index is checked before its button is
    // reset.
    if (IsValidTab(m_nCurrentIndex))
        m_obLTabButtons[m_nCurrentIndex]->SetBtnState(BRCustomNOButton::eBtnNormal);
    m_obLTabButtons[nNewTabBtnIndex]->SetBtnState(BRCustomNOButton::eBtnSelected);
    // The index is stored before the signal, so a listener that asks GetCurrentTabButton gets the
    // new tab.
    m_nCurrentIndex = nNewTabBtnIndex;
    emit signalTabButtonSwitch(nNewTabBtnIndex);
}

void BRTabControlWidget::slotLineEditFocusout(QString text)
{
    // sender() is the button whose text changed and lets listeners tell the tabs apart. It is
    // meaningful only when a signal invoked this slot.
    emit signalTextChange(sender(), text);
}

void BRTabControlWidget::DeleteGenreTabButtonByIndex(int n)
{
    if (!IsValidTab(n))
        return;
    BRCustomNOButton* pButton = m_obLTabButtons[n];
    const int nItem = m_pLayout->indexOf(pButton);
    // takeAt hands over the layout item, which is deleted here; the button is a separate object
    // and lives on until deleteLater takes effect.
    if (nItem >= 0)
        delete m_pLayout->takeAt(nItem);
    pButton->hide();
    // Deferred deletion lets this be called from a slot of the button's own signal, where deleting
    // at once would destroy an object whose code is still running.
    pButton->deleteLater();
    m_obLTabButtons.removeAt(n);
    // With four tabs, removing index 1 moves the former 2 and 3 to 1 and 2, and their stored
    // numbers must follow.
    for (int i = n; i < m_obLTabButtons.size(); ++i)
        m_obLTabButtons[i]->SetUserData(i);
    // Keep the current index on the same tab, or on none when that tab is gone.
    if (m_nCurrentIndex == n)
        m_nCurrentIndex = -1;
    else if (m_nCurrentIndex > n)
        --m_nCurrentIndex;
    update();
}

void BRTabControlWidget::DeleteGenreTabButtonByPointer(void* button)
{
    BRCustomNOButton* pButton = static_cast<BRCustomNOButton*>(button);
    // A null or unknown pointer is turned away by comparing addresses, before anything is read
    // through it.
    if (!m_obLTabButtons.contains(pButton))
        return;
    // Labels and spacers share the layout, so the button's own item is looked up there.
    const int nItem = m_pLayout->indexOf(pButton);
    if (nItem >= 0)
        delete m_pLayout->takeAt(nItem);
}

void BRTabControlWidget::ClearAllSubControl()
{
    // This test must come before the layout is emptied. Afterwards a spacer deleted with the other
    // items would no longer be found and would be deleted twice.
    if (m_pVerticalSpacer && !SpacerInLayout())
        delete m_pVerticalSpacer;
    m_pVerticalSpacer = nullptr;
    while (QLayoutItem* pItem = m_pLayout->takeAt(0)) {
        // Labels go with their items; tab buttons are deleted below.
        QWidget* pWidget = pItem->widget();
        if (pWidget && !m_obLTabButtons.contains(qobject_cast<BRCustomNOButton*>(pWidget)))
            delete pWidget;
        delete pItem;
    }
    // Deleting through the list also reaches buttons that DeleteGenreTabButtonByPointer took out
    // of the layout.
    qDeleteAll(m_obLTabButtons);
    m_obLTabButtons.clear();
    m_nCurrentIndex = 0;
}

void BRTabControlWidget::CalcScrollAreaSize()
{
    // The height allows 30 pixels for each tab and one row more. Ten tabs need 330 and get the
    // fixed 176 by 524; 17 tabs need 540 and get 166 by 540.
    const int h = (m_obLTabButtons.size() + 1) * 30;
    if (h < 525)
        setGeometry(0, 0, 176, 524);
    else
        setGeometry(0, 0, 166, h);
}

void BRTabControlWidget::SetContextMenu(QMenu* pMenu)
{
    // The bar does not delete the menu, so whoever made it must keep it alive while it is set
    // here.
    m_pContextMenu = pMenu;
}

void BRTabControlWidget::contextMenuEvent(QContextMenuEvent* e)
{
    if (m_pContextMenu)
        m_pContextMenu->exec(QCursor::pos());
    // The event is accepted even without a menu, so it does not go on to the parent widget.
    e->accept();
}

void BRTabControlWidget::paintEvent(QPaintEvent*)
{
    // A QWidget subclass with its own paintEvent must draw this primitive for a style sheet
    // background or border to appear.
    QStyleOption opt;
    opt.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, this);
}
