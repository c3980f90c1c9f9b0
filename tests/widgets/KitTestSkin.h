#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A skin image folder of the test's own: every named image is a small PNG of its own colour,
// and the folder becomes the program's skin image folder while the object lives. GUI thread.
class KitTestSkin
{
public:
    explicit KitTestSkin(const QStringList& names = QStringList(), const QSize& size = QSize(24, 24));
    ~KitTestSkin();

    // The folder, ending with "/".
    QString Folder() const;
    QString Path(const QString& name) const;
    // The colour the image of that name is filled with.
    QColor ColorOf(const QString& name) const;
    void AddImage(const QString& name, const QSize& size = QSize(24, 24));

private:
    QTemporaryDir m_dir;
    QString m_strPreviousFolder;
    QStringList m_strLNames;
};
