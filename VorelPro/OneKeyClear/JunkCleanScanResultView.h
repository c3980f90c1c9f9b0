#pragma once

#include <memory>

#include "CCustomWidget.h"

class TaskWidget;
class Ui_JunkCleanScanResultView;

// Page 4 of one-key clean: the five junk kinds with their sizes, ticked to be cleaned, a
// running total, and "Clean", which posts one clear task per ticked kind. Lives on the GUI
// thread.
class JunkCleanScanResultView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit JunkCleanScanResultView(QWidget* parent = nullptr);
    ~JunkCleanScanResultView() override;

    quint64 GetCleanAllSize() const { return m_nCleanAllSize; }
    quint64 GetCleanFileCount() const { return m_nCleanFileCount; }

    // Clear tasks posted by the last "Clean"; the module counts it down as each kind ends.
    int m_nCleanTaskCount = 0;

signals:
    void onShowJunkCleanProess(int nPage);
    void onBack(int nPage);

public slots:
    void UpdateResult(int kind);
    void slotAddSize(quint64 size, quint64 count);
    void slotDelSize(quint64 size, quint64 count);
    void SLOT_ShowJunkCleanProess();
    void slotBack();

private:
    void ShowTotal();
    TaskWidget* RowOf(int kind) const;

    std::unique_ptr<Ui_JunkCleanScanResultView> ui;
    quint64 m_nCleanAllSize = 0;
    quint64 m_nCleanFileCount = 0;
};
