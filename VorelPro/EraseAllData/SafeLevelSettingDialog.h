#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;

// Scaffolding, replaced by the erase pages' own security-level dialog: the user picks High,
// Medium or Low; OK stores the level in the program folder's "Level" file (when it exists) and
// reports it. Lives on the GUI thread.
class SafeLevelSettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SafeLevelSettingDialog(QWidget* parent = nullptr);

    // The level stored in "Level", 1 when the file is missing or holds no level.
    static int ReadLevel();
    static QString LevelFile();
    int GetSelectedLevel() const;
    void SetSelectedLevel(int nLevel);

signals:
    void onSettingLevel(int nLevel);

public slots:
    void slotSettinLevel();

private:
    QButtonGroup* m_pGroup;
};
