#pragma once

#include <memory>

#include <QPixmap>
#include <QString>
#include <QWidget>

class Ui_TaskWidget;

// One row of a task list: a large check box, caption, description and a size badge; checking
// or unchecking reports the row's stored size and count. Lives on the GUI thread.
class TaskWidget : public QWidget
{
    Q_OBJECT

public:
    struct tagTaskInfo
    {
        QString strName;
        QString strInfo;
        QPixmap pixImage;
    };

    explicit TaskWidget(QWidget* parent = nullptr);
    ~TaskWidget() override;

    void SetInfo(const tagTaskInfo& info);
    void SetSize(const quint64& nSize, const quint64& nCount);
    quint64 GetSize() const { return m_nSize; }
    quint64 GetCount() const { return m_nCount; }
    bool GetCheckBoxState() const;
    void SetEnabledButton(const bool& bEnabled);
    void SetCheckButton(bool bChecked);
    void SetCheckBoxImage(const QString& unchecked, const QString& uncheckedHover, const QString& checked,
                          const QString& checkedHover, const QString& disabled);

    bool GetCheck() const;
    bool GetEnabledButton() const;
    bool GetCheckButton() const;
    void StartTask();
    void StopTask();

    const tagTaskInfo& GetInfo() const { return m_stTaskInfo; }

    // "1.50KB": two decimals and the unit, no blank; stays in GB above 1024 GB.
    static QString SizeText(quint64 nBytes);
    // The size text's two steps; the text itself is the shared one of CommonTools.
    static int GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult);
    static QString GetTextPostfix(const int& nCount);

signals:
    void signalAddSize(quint64 nSize, quint64 nCount);
    void signalDelSize(quint64 nSize, quint64 nCount);

public slots:
    bool UpdateView(int nState);

private:
    std::unique_ptr<Ui_TaskWidget> ui;
    tagTaskInfo m_stTaskInfo;
    quint64 m_nSize = 0;
    quint64 m_nCount = 0;
};
