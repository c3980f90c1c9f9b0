/*
 * Points the global skin image path at a temporary folder for the object's life and puts the old
 * path back on destruction; a picture's colour comes from its name's position in the name list.
 */
#include "KitTestSkin.h"

#include <QImage>

#include "CommonTools.h"

KitTestSkin::KitTestSkin(const QStringList& names, const QSize& size)
    : m_strPreviousFolder(CommonTools::GetGSkinImagePath())
{
    CommonTools::SetGSkinImagePath(Folder());
    for (const QString& name : names)
        AddImage(name, size);
}

KitTestSkin::~KitTestSkin()
{
    CommonTools::SetGSkinImagePath(m_strPreviousFolder);
}

QString KitTestSkin::Folder() const
{
    return m_dir.path() + "/";
}

QString KitTestSkin::Path(const QString& name) const
{
    return Folder() + name;
}

QColor KitTestSkin::ColorOf(const QString& name) const
{
    const int n = m_strLNames.indexOf(name);
    return QColor::fromHsv((n * 37) % 360, 200, 200);
}

void KitTestSkin::AddImage(const QString& name, const QSize& size)
{
    // Registered before filling, because ColorOf() looks the name up; a repeated name keeps its
    // colour.
    if (!m_strLNames.contains(name))
        m_strLNames.append(name);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(ColorOf(name));
    image.save(Path(name), "PNG");
}
