#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "CDetailTablePage.h"
#include "MessageRecords.h"

namespace Ui
{
class CallLogView;
} // namespace Ui

// The scan result's page of the call history: name, number, date, kind and length per call.
// GUI thread only.
class CallLogView : public CDetailTablePage
{
    Q_OBJECT

public:
    CallLogView(int eraseType, QList<CALL_LOG_SESSION>* list, QWidget* parent);
    explicit CallLogView(QWidget* parent);
    ~CallLogView() override;

    // The shown kind of a call type ("incoming", "outgoing facetime", ...), untranslated.
    static const char* CallKindText(quint32 callType);

protected:
    void InsertRow(int record, int row) override;

private:
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();
    void InsertItemToTable(CALL_LOG_SESSION record, int row);

    QString m_strSkinPath;
    QList<CALL_LOG_SESSION>* m_pDataList = nullptr;
    std::unique_ptr<Ui::CallLogView> ui;
};
