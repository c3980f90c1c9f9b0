#pragma once

#include <memory>

#include <QWidget>

class Ui_LargeFilesCleanCheckBox;

// A tick cell that reports its table position whenever its state changes. GUI thread.
class LargeFilesCleanCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit LargeFilesCleanCheckBox(QWidget* parent = nullptr);
    ~LargeFilesCleanCheckBox() override;

    void setCheckBoxState(bool bChecked);
    int getCheckBoxState() const;
    void setCheckBoxCurrentRowColumn(int nRow, int nColumn);

signals:
    void clickedTable(int nRow, int nColumn);

public slots:
    void clickedTableCheckBox(int nState);

private:
    std::unique_ptr<Ui_LargeFilesCleanCheckBox> ui;
    int m_nRow = 0;
    int m_nColumn = 0;
};
