#pragma once

#include <QList>
#include <QMovie>
#include <QString>

#include "CCustomWidget.h"
#include "OneKeyRecords.h"
#include "CommonModule/ui_AppManagerView.h"

class AppManagerSubWidget;
class QCheckBox;

// The one-key app list (page 30): the device's apps as the app scan found them, ticked by the
// user and removed one after the other by the device while each row shows its progress. The
// module calls UpdateView once per finished removal and rebuilds the list at the end of the
// run. The ticks live in bIsChecked of the store's app list, which the removal reads. GUI
// thread.
class AppManagerView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit AppManagerView(QWidget* parent = nullptr);
    ~AppManagerView() override;

    void SetAppList(const QList<AppResultInfo>& apps);
    void initCheckBox();
    // One app of the run has finished; true while apps of the run remain.
    bool UpdateView();
    quint64 getAllUninstallSize() const { return m_nUninstallSize; }
    void setItemState(int nRow, int nState);
    int GetAppByRow(AppResultInfo app);
    void AjustUiAfterTaskCanceled();
    void AppSortList(const QList<AppResultInfo>& apps);
    void AddToAppList(const AppResultInfo* app, const QString& strIconPath);
    void SubWidgetDelete(AppResultInfo app);
    // Where the app's icon is read: the temporary folder's "appIconTemp/", or the default
    // picture when the device left none there.
    static QString IconPathOf(const AppResultInfo& app);

    QCheckBox* CheckAllBox() const { return m_pCheckAllBox; }
    AppManagerSubWidget* CheckCell(int nRow) const;
    bool IsRemoving() const { return m_bRemoving; }

    Ui_AppManagerView ui;

signals:
    void onShowBackView(int nPage);
    void onUninstallCheckedApp(int nPage);
    void onUIApp(AppResultInfo app);
    void onUninstallFinshed(quint64 nSize);

public slots:
    void SetAppChecked(bool bChecked);
    void SetUnintallPushButtonState(bool bChecked);
    void SLOT_UninstallCheckedApp();
    void SLOT_UninstallFinshed();
    void slotShowBackView();
    void UIAppSC(AppResultInfo app);
    void UIAllCheckAppSC(quint64 nSize);

private:
    void InitTable();
    void InitImage();
    void SetRemoveEnabled(bool bEnabled);
    // Writes a row's tick into the store's record of the same app.
    static void WriteStoreTick(const AppResultInfo& app, bool bChecked);
    void EndRunWithoutTask();

    QList<AppResultInfo> m_obLUninstallList;
    QList<AppResultInfo> m_obLAppList;
    quint64 m_nUninstallSize = 0;
    bool m_bRemoving = false; // from the confirmed Remove to the end of its run
    QCheckBox* m_pCheckAllBox = nullptr;
    QMovie m_movieUnloading;
};
