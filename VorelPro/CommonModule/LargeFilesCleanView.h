#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CCustomWidget.h"
#include "OneKeyRecords.h"
#include "CommonModule/ui_LargeFilesCleanView.h"

class BRCustomModelItem;
class BRCustomWidget;
class QCheckBox;
class QModelIndex;

// The one-key large-file list (page 24): what the large-file scan found, narrowed by extension
// and by a size threshold in MB, ticked file by file or all at once, then exported ("Export
// Only") or backed up and deleted ("Back Up & Delete") into a folder the user chooses. The
// ticks live in bIsChecked of the store's large-file records, which the clear task reads; the
// page reads and writes them under the one-key lock. GUI thread.
class LargeFilesCleanView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit LargeFilesCleanView(QWidget* parent = nullptr);
    ~LargeFilesCleanView() override;

    void SetLargeFilesList(QList<ScanResultInfo>* list);
    void initCheckBox();

    // The extension a record is filtered and listed by: from the path's last "." on,
    // upper-cased (the whole path when it has none).
    static QString SuffixOf(const QString& strFilePath);
    // The file's size in MB, rounded to hundredths as the filter compares it.
    static double SizeInMB(quint64 nBytes);

    QCheckBox* TitleCheckBox() const { return m_pTitleCheckBox; }
    BRCustomWidget* Model() const { return m_pModel; }

    Ui_LargeFilesCleanView ui;

signals:
    void onShowBackView(int nPage);
    void onShowNextLargeFilesExportView(int nPage);
    void onShowNextLargeFilesDeleteView(int nPage);
    void onDeleteLargeFilesFinshed(quint64 nSize);

public slots:
    void headerClicked_Slot(bool bChecked);
    void showBackViewSlot();
    void slotExportOnly();
    void showNextViewSlot();
    void filterSizeSlot();
    void slotComboBox(int nIndex);
    void changeIsCheck(const QModelIndex& index);
    void checkTitleCheckBox();
    void tableCheckABox(int nRow);
    void UIAllCheckLargeFilesSC(quint64 nSize);

private:
    void InitStyle();
    void InitTable();
    void StyleHeader();
    void SetActionButtons(bool bEnabled);
    void LargeFilesSortList(QList<ScanResultInfo>* list);
    void AddToLargeFilesList(const ScanResultInfo& record);
    // Asks for the folder; true once it is stored and the tab bar is locked.
    bool AcceptFolder();
    QString ChosenSuffix() const;
    int RowCount() const;

    QCheckBox* m_pTitleCheckBox = nullptr;
    QList<ScanResultInfo>* m_pLargeFilesList = nullptr; // the store's list, not owned
    BRCustomWidget* m_pModel = nullptr;
    QVector<BRCustomModelItem*>* m_pModelItems = nullptr; // the model's own rows
    QStringList m_listSuffix;
    int m_nSuffixIndex = 0;
};
