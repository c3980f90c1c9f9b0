/*
 * Paints a push button from per-state images and turns mouse input into state changes and clicks.
 * Two states drive it: the drawn one picks image and colour, the set one decides what comes back
 * when the pointer leaves. Clicks pass through the clicked signal to slotClickBtn(), which adds
 * the user data. A line edit, created on first use and watched by eventFilter(), edits the caption
 * in place.
 */
#include "BRCustomNOButton.h"

#include <algorithm>
#include <iterator>

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "CKitSkin.h"

namespace
{
const char* const kLineEditStyle =
    "border: 1px solid rgb(228, 253, 198);border-radius: 5px; padding: 0px 0px 0px 0px;background:white;"
    "selection-background-color: rgb(228, 253, 198);selection-color: black;";

// Keys the button swallows so that it never activates, and never lets its dialog close or
// confirm, from the keyboard.
bool IsSwallowedKey(const QEvent* e)
{
    // The type is checked first because only key events may be cast to QKeyEvent.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    switch (static_cast<const QKeyEvent*>(e)->key()) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}
} // namespace

BRCustomNOButton::BRCustomNOButton(QWidget* parent) : QPushButton(parent)
{
    setFont(CKitSkin::Font(6));
    // Both ReportClick() and a programmatic click() emit clicked, so this one connection reports
    // either with the user data.
    connect(this, &QAbstractButton::clicked, this, &BRCustomNOButton::slotClickBtn);
}

void BRCustomNOButton::SetCustomButtonBkFileName(const QString& normal, const QString& hover,
                                                 const QString& pressed, const QString& selected,
                                                 const QString& disabled)
{
    // The order must match the BUTTON_STATE values, as paintEvent() uses the drawn state as the
    // index.
    const QString names[kStateCount] = {normal, hover, pressed, selected, disabled};
    std::copy(std::begin(names), std::end(names), std::begin(m_strBkFileName));
}

void BRCustomNOButton::SetCustomButtonTextColor(const QColor& normal, const QColor& hover,
                                                const QColor& pressed, const QColor& selected,
                                                const QColor& disabled)
{
    const QColor colors[kStateCount] = {normal, hover, pressed, selected, disabled};
    std::copy(std::begin(colors), std::end(colors), std::begin(m_clrText));
}

void BRCustomNOButton::SetCustomButtonTextPos(const QRect& rect)
{
    m_rcText = rect;
}

void BRCustomNOButton::SetCustomButtonTextAlignmentStyle(Qt::Alignment alignment)
{
    m_alignText = alignment;
}

void BRCustomNOButton::SetBtnTextFont(const QFont& font)
{
    setFont(font);
}

void BRCustomNOButton::SetBtnTextColor(const QColor& color)
{
    // This colour shows only while the button paints itself as a push button; over a state image
    // the caption uses m_clrText.
    QPalette pal;
    pal.setColor(QPalette::ButtonText, color);
    setPalette(pal);
}

void BRCustomNOButton::SetCustomButtonGeometry(int width, int height)
{
    m_nFixedWidth = width;
    m_nFixedHeight = height;
    setMinimumSize(width, height);
    setMaximumSize(width, height);
}

void BRCustomNOButton::SetBtnState(BUTTON_STATE state)
{
    if (state == m_nDrawnState)
        return;
    // Both states change together, so a later leaveEvent() does not fall back to the earlier set
    // state.
    m_nDrawnState = state;
    m_nSetState = state;
    update();
}

void BRCustomNOButton::SetCustomButtonEnable(bool enable)
{
    setEnabled(enable);
    // Enabling starts again from normal, so a selected state is lost and has to be set again.
    m_nDrawnState = enable ? eBtnNormal : eBtnDisabled;
    m_nSetState = m_nDrawnState;
    update();
}

void BRCustomNOButton::SetUserData(int nData)
{
    m_nUserData = nData;
}

void BRCustomNOButton::SetRightClickedMark(bool bMark)
{
    m_bRightClicked = bMark;
}

void BRCustomNOButton::SetContextMenu(QMenu* pMenu)
{
    // Only the pointer is kept and nothing here deletes the menu; null turns the context menu off.
    m_pContextMenu = pMenu;
}

void BRCustomNOButton::SetEditMark(bool bMark)
{
    m_bEditable = bMark;
}

void BRCustomNOButton::EnterEditableStatus()
{
    if (!m_pLineEdit) {
        // The button is the parent, so Qt deletes the editor with it. Later calls reuse the same
        // editor.
        m_pLineEdit = new QLineEdit(text(), this);
        m_pLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
        m_pLineEdit->setStyleSheet(kLineEditStyle);
        m_pLineEdit->setFont(CKitSkin::Font(1));
        m_pLineEdit->installEventFilter(this);
        // The left 30 pixels stay uncovered: a button 120 wide gets an editor 90 wide.
        m_pLineEdit->setGeometry(30, 0, width() - 30, height());
    }
    m_pLineEdit->setFocus();
    m_pLineEdit->selectAll();
    m_pLineEdit->show();
}

void BRCustomNOButton::HideLineEdit()
{
    if (m_pLineEdit)
        m_pLineEdit->hide();
}

void BRCustomNOButton::SetFocusToLineEdit()
{
    if (!m_pLineEdit)
        return;
    m_pLineEdit->setFocus();
    m_pLineEdit->deselect();
}

void BRCustomNOButton::slotClickBtn()
{
    emit signalClickBtn(m_nUserData);
}

void BRCustomNOButton::SetDrawnState(int nState)
{
    // m_nSetState is left alone, so hover and press are temporary looks over the state the owner
    // set.
    m_nDrawnState = nState;
    update();
}

// The release is handled here, not by the push button, so the button is raised first.
void BRCustomNOButton::ReportClick()
{
    setDown(false);
    emit clicked(false);
}

// Catches the keys before QPushButton's own key handling. This also covers keys the line edit
// ignores, such as Escape, since Qt passes those on to its parent, this button.
bool BRCustomNOButton::event(QEvent* e)
{
    if (IsSwallowedKey(e)) {
        e->accept();
        return true;
    }
    return QPushButton::event(e);
}

bool BRCustomNOButton::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_pLineEdit)
        return QPushButton::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
            // Losing focus runs the FocusOut case below, so Return and a click elsewhere commit
            // the text the same way.
            m_pLineEdit->clearFocus();
            return true;
        }
        return false;
    case QEvent::FocusIn:
        return true;
    case QEvent::FocusOut:
        // Only text the user edited replaces the caption, but signalTextChange goes out in either
        // case. The editor stays visible until HideLineEdit().
        if (m_pLineEdit->isModified())
            setText(m_pLineEdit->text());
        m_pLineEdit->deselect();
        emit signalTextChange(m_pLineEdit->text());
        return true;
    default:
        return false;
    }
}

void BRCustomNOButton::enterEvent(QEvent* e)
{
    // The default options 0x33 contain both 0x02 and 0x10, so hover and press looks are on. A
    // selected button keeps its image under the pointer.
    if ((m_nOptions & kOptionHover) && m_nSetState == eBtnNormal)
        SetDrawnState(eBtnHover);
    QPushButton::enterEvent(e);
}

void BRCustomNOButton::leaveEvent(QEvent* e)
{
    // A set state other than normal comes back as selected, so a button set to eBtnPressed shows
    // eBtnSelected after the pointer leaves.
    if (m_nDrawnState != eBtnDisabled)
        SetDrawnState(m_nSetState != eBtnNormal ? eBtnSelected : eBtnNormal);
    QPushButton::leaveEvent(e);
}

void BRCustomNOButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && (m_nOptions & kOptionPressed))
        SetDrawnState(eBtnPressed);
    QPushButton::mousePressEvent(e);
    // The base handler ignores right presses, so accepting must follow it; otherwise the press
    // would travel on to the parent widget.
    if (e->button() == Qt::RightButton && m_bRightClicked)
        e->accept();
}

void BRCustomNOButton::mouseReleaseEvent(QMouseEvent* e)
{
    const bool bInside = rect().contains(e->pos());
    const bool bClickButton =
        e->button() == Qt::LeftButton || (e->button() == Qt::RightButton && m_bRightClicked);
    // A release outside the button, or of a button that does not count as a click, goes to the
    // base class and reports nothing here.
    if (bInside && bClickButton) {
        ReportClick();
        return;
    }
    QPushButton::mouseReleaseEvent(e);
}

void BRCustomNOButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (m_bEditable) {
        EnterEditableStatus();
        return;
    }
    // The base handling treats the second press as a normal press, so fast clicking still shows
    // the pressed image.
    QPushButton::mouseDoubleClickEvent(e);
}

void BRCustomNOButton::contextMenuEvent(QContextMenuEvent* e)
{
    if (!m_pContextMenu) {
        // Ignoring the event lets the parent widget offer its own menu.
        e->ignore();
        return;
    }
    m_pContextMenu->exec(QCursor::pos());
    e->accept();
}

void BRCustomNOButton::paintEvent(QPaintEvent* e)
{
    // With no image for the drawn state, the base class paints everything and the caption
    // rectangle and alignment are unused.
    const QString& name = m_strBkFileName[m_nDrawnState];
    if (name.isEmpty()) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(CKitSkin::ImageFolder() + "/" + name));
    painter.setPen(m_clrText[m_nDrawnState]);
    if (!text().isEmpty())
        painter.drawText(m_rcText, static_cast<int>(m_alignText), text());
}
