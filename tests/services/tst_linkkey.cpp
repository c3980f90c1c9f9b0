// The link tables with a missing or out-of-range key setting.
#include <QTest>

#include "CSimpleCrypt.h"

#include "CommonTools.h"
#include "OpenedUrlRecorder.h"
#include "TempBundle.h"

// Built twice: without LINK_KEY_TEXT the bundle has no key file, with it the file holds that
// unusable text. Either way nothing deciphers and nothing opens.
class TestLinkKey : public QObject
{
    Q_OBJECT

private slots:
    void unusableKey_deciphersNothingAndOpensNothing()
    {
        TempBundle bundle;
        QVERIFY(bundle.IsValid());
        quint64 cipherKey = 41925;
#ifdef LINK_KEY_TEXT
        QVERIFY(bundle.WriteFile(QStringLiteral("Resources/conf/linktable.key"), LINK_KEY_TEXT "\n"));
        cipherKey = QByteArray(LINK_KEY_TEXT).toULongLong();
#endif
        const QString cipher =
            BRFoundation::CSimpleCrypt(cipherKey).encryptToString("https://vorelpro.example/");
        QVERIFY(!cipher.isEmpty());
        QVERIFY(bundle.WriteFile(QStringLiteral("Resources/language/main/English_URL.xml"),
                                 "<links><menu><childMenu><menuName>Facebook</menuName><url>" +
                                     cipher.toUtf8() +
                                     "</url><isShow>1</isShow></childMenu></menu></links>"));

        QCOMPARE(CommonTools::GetInstence()->GetDecryptUrl(cipher), QString());
        QCOMPARE(CommonTools::decryptURL(cipher), QString());
        OpenedUrlRecorder recorder;
        CommonTools::GetInstence()->OpenXmlUrl(QStringLiteral("Facebook"));
        QCOMPARE(recorder.Urls(), QList<QUrl>());
    }
};

QTEST_GUILESS_MAIN(TestLinkKey)
#include "tst_linkkey.moc"
