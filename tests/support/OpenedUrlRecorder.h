#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes over QDesktopServices for the given schemes while it lives, so a test sees every URL
// the program opens and nothing reaches a browser. GUI thread.
class OpenedUrlRecorder : public QObject
{
    Q_OBJECT

public:
    explicit OpenedUrlRecorder(const QStringList& schemes = DefaultSchemes(), QObject* parent = nullptr);
    ~OpenedUrlRecorder() override;

    static QStringList DefaultSchemes();

    QList<QUrl> Urls() const { return m_obLUrls; }
    void Clear() { m_obLUrls.clear(); }

public slots:
    void slotOpenUrl(const QUrl& url);

private:
    QStringList m_obLSchemes;
    QList<QUrl> m_obLUrls;
};
