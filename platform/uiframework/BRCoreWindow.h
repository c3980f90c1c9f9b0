#pragma once

#include <QMainWindow>

class QLabel;
class QMenu;
class QPushButton;
class BRCoreTitleBar;

// The frameless main window of the frame library: a title widget with logo, product name, the
// title-bar menu and the window buttons, which the subclass places in its own layout; the
// central widget is the subclass's. The menu reaches the subclass's commands by slot name.
// Lives on the GUI thread.
class BRCoreWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Bits of the constructor's flags: which title-bar buttons the window has.
    enum WindowFlag
    {
        eMinimizeButton = 0x1,
        eMaximizeButton = 0x2,
        eCloseButton = 0x4,
        eMenuButton = 0x8
    };

    explicit BRCoreWindow(QWidget* parent = nullptr,
                          int nFlags = eMinimizeButton | eCloseButton | eMenuButton);
    ~BRCoreWindow() override;

    // The title bar; holds the QLabel "label_logo" and the QHBoxLayouts "title_hlayout1"
    // (logo and texts) and "title_hlayout2" (menu and window buttons).
    QWidget* GetTitleWidget() const;
    // The title-bar menu, for subclasses that add entries of their own.
    QMenu* GetTitleMenu() const;

    void SetResizeable(bool bResizeable);
    bool IsResizeable() const;
    void SetButtonMaximizedHide(bool bHide);

    // Slots of the subclass the title-bar menu invokes by name.
    static constexpr const char* kLanguageSlot = "SlotLanguage";
    static constexpr const char* kLevelSlot = "SlotLevelSetting";
    static constexpr const char* kCloseSlot = "SlotClose";

public slots:
    // Reloads the translation of the language now stored and tells every window.
    void SlotLanguageChange();

protected:
    void changeEvent(QEvent* e) override;

private slots:
    void SlotMenuLanguage();
    void SlotMenuLevel();
    void SlotMenuFeedback();
    void SlotMenuExit();
    void SlotShowMenu();
    void SlotToggleMaximized();
    void SlotInfoChanged(const QString& strInfo);

private:
    void BuildTitle(int nFlags);
    void BuildMenu();
    void RetranslateTitle();
    // Runs the subclass's slot of that name after the menu has closed; false when it has none.
    bool InvokeCommand(const char* pSlot);
    bool HasCommand(const char* pSlot) const;

    BRCoreTitleBar* m_pTitleWidget = nullptr;
    QLabel* m_pLabelLogo = nullptr;
    QLabel* m_pLabelTitle = nullptr;
    QLabel* m_pLabelInfo = nullptr;
    QPushButton* m_pBtnMenu = nullptr;
    QPushButton* m_pBtnMin = nullptr;
    QPushButton* m_pBtnMax = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActLanguage = nullptr;
    QAction* m_pActLevel = nullptr;
    QAction* m_pActFeedback = nullptr;
    QAction* m_pActExit = nullptr;
    bool m_bResizeable = true;
};
