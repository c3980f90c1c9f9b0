#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QVector>

#include "CDetailTablePage.h"
#include "PersonalRecords.h"

class MyMessageControl;

namespace Ui
{
class Note;
} // namespace Ui

// The scan result's page of the notes: a table of notes (check cell, title, date and text) and,
// on the right, the chosen note's date, title and content as bubbles. It works on the store's
// note list itself, so its selection is what the erase reads. GUI thread only.
class Note : public CDetailTablePage
{
    Q_OBJECT

public:
    Note(int eraseType, QList<STNoteSession>* list, QWidget* parent);
    explicit Note(QWidget* parent);
    ~Note() override;

signals:
    void checkBoxChangeMessageSignal(bool checked);

protected slots:
    void isCheckedRow(int row, int column) override;
    void UpdateDetailForClicked(int row, int column);
    void synchronizeMsgCheckSlot(int state);
    void SlotSellectAllCheckboxStateChanged(bool checked);

protected:
    void FirstBatchLoaded() override;
    void InsertRow(int record, int row) override;
    void OtherColumnClicked(int row, int column) override;

private:
    static Traits NoteTraits();
    void InitCtrl();
    void InitMiddleTable();
    void InsertItemToTable(STNoteSession note, int row);
    int GetStringIndex(QString text);
    // The title as the page shows it: a deleted note's first word, or the fallback when empty.
    QString ShownTitle(const STNoteSession& note, const QString& fallback);
    STNoteSession GetCurrentMemo(QString key);
    void UpdateFirstData();
    void ShowDetail(const STNoteSession& note, const QString& fallback);
    void DeleteBubbles();

    std::unique_ptr<Ui::Note> ui;
    QList<STNoteSession>* m_pDataList = nullptr;
    QVector<MyMessageControl*> m_vecMessageControls;
    QString m_strCurrentKey;
};
