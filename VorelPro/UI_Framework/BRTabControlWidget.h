/*
 * Holds the tab buttons in one list and the current tab as an index beside it, so the two have to
 * be kept in step whenever a tab is added or deleted. Callers work with tabs by index or by button
 * pointer, and hear of a switch or an edited caption through the two signals. The direction of the
 * strip comes from a style value, given at construction or set later.
 */
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Only pointers to these types appear below, so their headers are not pulled in; a file that calls
// through such a pointer must include the matching header itself.
class QBoxLayout;
class QMenu;
class QSpacerItem;
class BRCustomNOButton;

// An unscoped enum: both value names land in the global namespace of every file that includes this
// header.
enum TAB_CONTROL_STYLE
{
    eTabHorizontal = 0,
    eTabVertical = 1
};

// A row or column of skinned tab buttons with one current tab; a click makes a tab current and
// announces its index. Offers function tabs, genre tabs (editable, right-clickable), labels and
// spacers. Index arguments are checked. Lives on the GUI thread.
class BRTabControlWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BRTabControlWidget(QWidget* parent = nullptr);
    BRTabControlWidget(QWidget* parent, TAB_CONTROL_STYLE style);
    ~BRTabControlWidget() override;

    void SetTabControlStyle(TAB_CONTROL_STYLE style);
    void SetCustomButtonGeometry(int width, int height);

    void AddFunctionTabButton(const QString& text, const QString& normal, const QString& hover,
                              const QString& pressed, const QString& selected, const QString& disabled);
    void AddFunctionTabButtonB(const QString& text, const QString& normal, const QString& hover,
                               const QString& pressed, const QString& selected, const QString& disabled);
    void AddGenreTabButton(const QString& text, const QString& normal, const QString& hover,
                           const QString& pressed, const QString& selected, const QString& disabled);
    void AddGenreStaticTabButton(int userData, const QString& text, QMenu* menu, const QString& normal,
                                 const QString& hover, const QString& pressed, const QString& selected,
                                 const QString& disabled);
    void AddQLabelControl(const QString& text);
    void AddHorizontalSpacer();
    void AddVerticalSpacer();
    void RemoveVerticalSpacer();

    void SetCurrentTabButton(int n);
    void SetDefaultDownBtn(int n);
    void SetEnableStatus(int n, bool enable);

    int GetTabControlBtnNum() const;
    int GetCurrentTabButton() const;
    // Null for an index out of range.
    BRCustomNOButton* GetTabBtnPointer(int n) const;
    // The index is unsigned here, unlike in GetTabBtnPointer: an int of -1 passed in arrives as
    // 4294967295, so a lower bound test cannot catch it, only an upper one.
    BRCustomNOButton* GetCustomButtonByIndex(unsigned int n) const;

    void DeleteGenreTabButtonByIndex(int n);
    // Takes the untyped form in which signalTextChange hands a button out.
    void DeleteGenreTabButtonByPointer(void* button);
    void ClearAllSubControl();
    void CalcScrollAreaSize();
    void SetContextMenu(QMenu* pMenu);

signals:
    void signalTabButtonSwitch(int nIndex);
    void signalTextChange(void* pButton, QString text);

public slots:
    void slotChangeTabBtn(int nNewTabBtnIndex);
    void slotLineEditFocusout(QString text);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool IsValidTab(int n) const;
    BRCustomNOButton* CreateTabButton(const QString& normal, const QString& hover, const QString& pressed,
                                      const QString& selected, const QString& disabled);
    void AddFunctionTab(int nCaptionTop, const QString& text, const QString& normal, const QString& hover,
                        const QString& pressed, const QString& selected, const QString& disabled);
    BRCustomNOButton* AddGenreTab(const QString& text, const QString& normal, const QString& hover,
                                  const QString& pressed, const QString& selected, const QString& disabled);
    void AppendTab(BRCustomNOButton* pButton, int nUserData);
    bool SpacerInLayout() const;

    // Starting button size, 135 wide by 100 high.
    int m_nBtnHeight = 100;
    int m_nBtnWidth = 135;
    // Starts at 0 while the list is still empty, so a current index of 0 does not prove that a tab
    // exists.
    int m_nCurrentIndex = 0;
    QBoxLayout* m_pLayout = nullptr;
    QSpacerItem* m_pVerticalSpacer = nullptr;
    // Plain pointers: taking an entry out or clearing the list does not delete the button.
    QList<BRCustomNOButton*> m_obLTabButtons;
    QMenu* m_pContextMenu = nullptr;
};
