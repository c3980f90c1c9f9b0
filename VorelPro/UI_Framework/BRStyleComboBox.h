#pragma once

#include <QComboBox>

class QListWidget;

// A combo box whose drop-down list, made at the first AddItems, uses the skin's font and text
// colour. Lives on the GUI thread.
class BRStyleComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit BRStyleComboBox(QWidget* parent = nullptr);

    // Replaces the entries with items.
    void AddItems(const QStringList& items);

private:
    void CreateList();

    QListWidget* m_pList = nullptr;
};
