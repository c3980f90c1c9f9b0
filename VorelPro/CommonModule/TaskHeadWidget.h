#pragma once

#include <memory>

#include <QPixmap>
#include <QString>
#include <QWidget>

class Ui_TaskHeadWidget;

// The header strip of a task list: picture, caption or "can free up" sentence, the running
// total that the rows feed through its slots, and an action button. Lives on the GUI thread.
class TaskHeadWidget : public QWidget
{
    Q_OBJECT

public:
    struct TaskHeadInfo
    {
        QString strName;
        QString strButtonText;
        QPixmap pixImage;
        quint64 nSize = 0;
        quint64 nCount = 0;
    };

    explicit TaskHeadWidget(QWidget* parent = nullptr);
    ~TaskHeadWidget() override;

    void InitView();
    void SetInfo(const TaskHeadInfo& info, bool bSentence);
    void SetSize(const quint64& nSize);
    void SetConut(const quint64& nCount);
    void SetEnabledButton(const bool& bEnabled);
    TaskHeadInfo GetInfo() const { return m_stHeadInfo; }

    static QString SizeText(quint64 nBytes);
    // The size text's two steps; the text itself is the shared one of CommonTools.
    static int GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult);
    static QString GetTextPostfix(const int& nCount);

signals:
    void onClickedStart();
    void onSizeChange();

public slots:
    void slotAddSize(quint64 nSize, quint64 nCount);
    void slotDelSize(quint64 nSize, quint64 nCount);

private:
    std::unique_ptr<Ui_TaskHeadWidget> ui;
    TaskHeadInfo m_stHeadInfo;
};
