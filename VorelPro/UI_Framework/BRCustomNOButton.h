#pragma once

#include <QColor>
#include <QPushButton>
#include <QRect>
#include <QString>

class QLineEdit;
class QMenu;

// The five-state skinned button of tabs, dialogs and most actions: one background image and one
// caption colour per state, a caption rectangle, user data reported with each click, optional
// right-button clicks, a context menu and an in-place caption editor. Image names are relative
// to the skin image folder. Lives on the GUI thread.
class BRCustomNOButton : public QPushButton
{
    Q_OBJECT

public:
    enum BUTTON_STATE
    {
        eBtnNormal = 0,
        eBtnHover = 1,
        eBtnPressed = 2,
        eBtnSelected = 3,
        eBtnDisabled = 4
    };

    explicit BRCustomNOButton(QWidget* parent = nullptr);

    void SetCustomButtonBkFileName(const QString& normal, const QString& hover, const QString& pressed,
                                   const QString& selected, const QString& disabled);
    void SetCustomButtonTextColor(const QColor& normal, const QColor& hover, const QColor& pressed,
                                  const QColor& selected, const QColor& disabled);
    void SetCustomButtonTextPos(const QRect& rect);
    // Where the caption is drawn while the button shows its state images; without an image for
    // the state it shows, the button draws itself as a push button.
    QRect GetCustomButtonTextPos() const { return m_rcText; }
    Qt::Alignment GetCustomButtonTextAlignment() const { return m_alignText; }
    bool DrawsStateImage() const { return !m_strBkFileName[m_nDrawnState].isEmpty(); }
    void SetCustomButtonTextAlignmentStyle(Qt::Alignment alignment);
    void SetBtnTextFont(const QFont& font);
    void SetBtnTextColor(const QColor& color);
    void SetCustomButtonGeometry(int width, int height);
    void SetBtnState(BUTTON_STATE state);
    void SetCustomButtonEnable(bool enable);
    void SetUserData(int nData);
    void SetRightClickedMark(bool bMark);
    void SetContextMenu(QMenu* pMenu);
    void SetEditMark(bool bMark);
    void EnterEditableStatus();
    void HideLineEdit();
    void SetFocusToLineEdit();

    // The state drawn now and the state the button returns to when the pointer leaves.
    int GetDrawnState() const { return m_nDrawnState; }
    int GetBtnState() const { return m_nSetState; }
    int GetUserData() const { return m_nUserData; }

signals:
    void signalClickBtn(int nUserData);
    void signalTextChange(QString text);

public slots:
    void slotClickBtn();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    static constexpr int kStateCount = 5;
    static constexpr int kOptionHover = 0x02;
    static constexpr int kOptionPressed = 0x10;

    void SetDrawnState(int nState);
    void ReportClick();

    QColor m_clrText[kStateCount];
    QString m_strBkFileName[kStateCount];
    int m_nUserData = -1;
    int m_nOptions = 0x33;
    int m_nDrawnState = eBtnNormal;
    int m_nSetState = eBtnNormal;
    int m_nFixedWidth = 0;
    int m_nFixedHeight = 0;
    QRect m_rcText = QRect(0, 0, 100, 100);
    Qt::Alignment m_alignText = Qt::AlignHCenter | Qt::AlignVCenter;
    QMenu* m_pContextMenu = nullptr;
    bool m_bRightClicked = false;
    bool m_bEditable = false;
    QLineEdit* m_pLineEdit = nullptr;
};
