/*
 * Checks clipboard data that is encrypted per format, and the proxy that reads it back as plain
 * text. Streams are written into a Data object, read through their encrypted format names and
 * decrypted with the test key, or sealed as a whole and handed to the proxy. The ban on pasting is
 * shared by the whole process, so cleanup() lifts it after every test.
 */
#include "foundation/host/vshell/vxapplication.h"
#include "host/documents/document.h"
#include "host/nuo/clipboard/copysecurity.h"
#include "search/clipboard/nuomimedataproxy.h"
#include "support/testprofile.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace copysecurity = standin::copysecurity;

namespace {

const QByteArray kKey(32, 'k');

// Two bytes per code unit in the machine's byte order, without a terminator.
QByteArray utf16(const QString &text)
{
    return {reinterpret_cast<const char *>(text.utf16()), text.size() * 2};
}

// Builds a header of 0x34 bytes whose last four, at 0x30, hold the offset of the source text. The
// text follows directly, so only the offset 0x34 points at it.
QByteArray descriptor(quint32 offset, const QString &source)
{
    QByteArray bytes(0x34, '\0');
    qToLittleEndian(offset, bytes.data() + 0x30);
    return bytes + utf16(source);
}

class Data : public NuoMimeData
{
public:
    void put(const QString &format, const QByteArray &bytes)
    {
        createStream(format)->Write(bytes.constData(), bytes.size(), nullptr);
    }

    void putImage()
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer png;
        image.save(&png, "PNG");
        put("PNG", png.data());
        // put() stores the bytes as it would for any format; the flag that an image is there has
        // to be set separately.
        m_hasImage = true;
    }

    // The outcome of the decryption is not looked at, so a format without data comes back as empty
    // bytes.
    QByteArray decrypted(const QString &format) const
    {
        QByteArray plain;
        DecryptMimeData(kKey, data(GetEncryptedMimeType(format)), plain);
        return plain;
    }

    QVariant image() const { return retrieveData("application/x-qt-image", QVariant::Image); }
};

} // namespace

class SecureClipboardTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { copysecurity::setPasteForbidden(false); }

    void knowsWhereItWasCopiedFrom_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("expected");
        // What follows the terminator is ignored. In the next rows, so are the letter case, an
        // item after "!" and a single last byte that makes no whole character.
        QTest::newRow("terminated") << descriptor(0x34, QString("/a/Book") + QChar::Null + "junk") << true;
        QTest::newRow("item, other case") << descriptor(0x34, "/A/book!Sheet1") << true;
        QTest::newRow("no terminator, odd size") << descriptor(0x34, "/a/Book") + 'x' << true;
        QTest::newRow("other file") << descriptor(0x34, "/a/Books") << false;
        QTest::newRow("no offset") << descriptor(0, "/a/Book") << false;
        // So close to the 32-bit limit that adding even 0x10 to it in 32 bits would wrap round to
        // 0.
        QTest::newRow("offset outside") << descriptor(0xFFFFFFF0, "/a/Book") << false;
        // 0x32 bytes end in the middle of the offset field, leaving two of its four bytes.
        QTest::newRow("cut short") << descriptor(0x34, {}).left(0x32) << false;
    }

    void knowsWhereItWasCopiedFrom()
    {
        QFETCH(QByteArray, bytes);
        Data data;
        data.put("Link Source Descriptor", bytes);
        QTEST(data.isCopiedFrom("/a/Book"), "expected");
    }

    void banHoldsForCachedBytesAndTheImage()
    {
        Data data;
        data.put("text/plain", utf16("秘密"));
        data.put(kSecuredDocumentFormat, "ticket");
        data.putImage();
        data.setKey(kKey);
        // Reading before the ban fills the cache, so the checks below also cover bytes that were
        // already encrypted. The stream holds UTF-16, the decrypted text is UTF-8.
        QCOMPARE(data.decrypted("text/plain"), QByteArray("秘密"));
        QVERIFY(data.image().isValid());

        copysecurity::setPasteForbidden(true);
        QVERIFY(data.data(GetEncryptedMimeType("text/plain")).isEmpty());
        QVERIFY(!data.image().isValid());
        // The ticket is not document content and stays readable under the ban.
        QCOMPARE(data.data(kSecuredDocumentFormat), "ticket");
    }

    void changedStreamsLeaveNothingBehind()
    {
        Data data;
        data.setKey(kKey);
        data.put("a", "first");
        // Hands the object the stream it already holds; the content must survive the exchange.
        data.setStream("a", data.stream("a"));
        // Each read before a change lets the encrypted bytes be cached, so a cache that was not
        // dropped would show the old text at the next read.
        QCOMPARE(data.decrypted("a"), "first");
        data.put("a", "second");
        QCOMPARE(data.decrypted("a"), "second");
        data.removeStream("a");
        QCOMPARE(data.decrypted("a"), "");

        data.put("b", "third");
        QCOMPARE(data.decrypted("b"), "third");
        data.clearStreams();
        QCOMPARE(data.decrypted("b"), "");
    }

    void exportsWebCustomData()
    {
        const QString format = "Chromium Web Custom MIME Data Format";
        Data data;
        data.put("table", "cells");
        data.setStream(format, nullptr);
        const auto outcome = [&](int type, const QString &source) {
            const QVariantMap order{{"type", type}, {"dataSource", source}};
            const QString bytes = data.webCustomData(format, QVariant::ByteArray, order).toString();
            // Bytes and error in one string: a refusal gives only its reason, a success only the
            // data. The last check also shows that an earlier error does not linger.
            return bytes + data.lastError();
        };
        QCOMPARE(outcome(6, "table"), "invalid data type");
        QCOMPARE(outcome(0, "chart"), "dataSource not found in m_nuoDataMap");
        QCOMPARE(outcome(0, format), "data stream is null");
        QCOMPARE(outcome(5, "table"), "cells");
    }

    // As when another program copies twice from one document.
    void proxyFollowsNewBytesOfTheSameSource()
    {
        QMimeData plain;
        plain.setText("first");
        const auto sealed = copysecurity::seal(plain);
        NuoMimeDataProxy *proxy = NuoMimeDataProxy::instance();
        proxy->setSource(sealed.get(), nullptr);
        QCOMPARE(proxy->text(), "first");

        QByteArray key;
        QByteArray second;
        // The new text is encrypted with the key taken from the sealed data, so only the bytes
        // change, not the source object or its key.
        QVERIFY(TryToDecrypt(nullptr, sealed.get(), key) && EncryptMimeData(key, "second", second));
        sealed->setData(GetEncryptedMimeType("text/plain"), second);
        QCOMPARE(proxy->text(), "second");
    }

    void proxyFollowsItsSource()
    {
        NuoMimeDataProxy *proxy = NuoMimeDataProxy::instance();
        for (const char *text : {"first", "second"}) {
            QMimeData plain;
            plain.setText(text);
            const auto sealed = copysecurity::seal(plain);
            sealed->setData("application/x-qt-windows-mime;value=\"Rich\"", "open");
            proxy->setSource(sealed.get(), nullptr);
            // The wrapped Windows format appears under its bare name.
            QCOMPARE(proxy->formats(), QStringList({kSecuredDocumentFormat, "text/plain", "Rich"}));
            QCOMPARE(proxy->text(), text);
        }
        // The last sealed source died at the end of the loop, and the proxy must not keep its
        // text.
        QVERIFY(!proxy->hasText());

        Document *document = Document::create(DocumentKind::Writer);
        copysecurity::setProtected(document, true);
        Data own;
        own.setDocument(document);
        own.put("text/plain", utf16("own"));
        // A protected document's data offers its text under the encrypted name only; the proxy
        // still reads it as plain text.
        QCOMPARE(own.formats(), QStringList{GetEncryptedMimeType("text/plain")});
        proxy->setSource(&own, nullptr);
        QCOMPARE(proxy->text(), "own");
    }
};

GLYPHORA_TEST_MAIN(SecureClipboardTest, VxApplication)
#include "secureclipboardtest.moc"
