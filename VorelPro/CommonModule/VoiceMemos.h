#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QWidget>

#include "PersonalRecords.h"

class QAction;
class QMenu;

namespace Ui
{
class VoiceMemos;
} // namespace Ui

// The scan result's page of the voice memos: a grid of tiles, five to a row, with a context
// menu to check or uncheck them all. Memos are erased as a whole kind: the page writes no
// record and keeps the scan result's category box in step through checkCheckSignal. Its
// select-all waits for the end of the scan. GUI thread only.
class VoiceMemos : public QWidget
{
    Q_OBJECT

public:
    VoiceMemos(int eraseType, QList<VOICEMEMO>* list, QWidget* parent);
    explicit VoiceMemos(QWidget* parent);
    ~VoiceMemos() override;

    void ShowAllVoiceMemo();
    bool DataIsChange() const;
    void LoadChangedData();

    QMenu* Menu() const { return m_pMenu.get(); }

signals:
    void checkCheckSignal(int state);

public slots:
    void receiveLeftCheckBoxState(bool checked);

protected slots:
    void SltSelectAllVoiceMemo();
    void SltUnSelectVoiceMemo();
    void slotCheckedSingleAppVideoState(QString id, bool state);
    void ShowMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitCtrl();
    void InitData();
    void UpdateVoiceMemoView();
    void SltAddShowCtrl();
    void SetAllTiles(bool checked);
    // Calls visit on every placed tile, row by row, each row up to its first empty cell.
    template <typename Visit> void ForEachTile(Visit visit) const;

    int m_nEraseType = 0;
    QList<VOICEMEMO>* m_pDataList = nullptr;
    QList<VOICEMEMO*> m_obLShowVoiceMemo;
    QString m_strDefaultImage;
    std::unique_ptr<QMenu> m_pMenu;
    QAction* m_pCheckAllAction = nullptr;
    QAction* m_pUncheckAllAction = nullptr;
    std::unique_ptr<Ui::VoiceMemos> ui;
};
