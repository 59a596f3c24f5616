#include "foundation/fonts/fontjson.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/documents/ivshape.h"
#include "foundation/host/vplumeresnetwork/ivplumeresnetwork.h"
#include "foundation/shapes.h"

#include <QtTest>

namespace {

QJsonObject parse(const QByteArray &json)
{
    // Broken JSON, or JSON that is not an object, gives an empty object here and no error, so a
    // typing mistake in a test's text shows only in the comparisons.
    return QJsonDocument::fromJson(json).object();
}

// A text box, or a group when it has members.
struct Shape final : IVShape, IVTextFrame
{
    Type type() const override { return members.empty() ? TextBox : Group; }
    int groupItemCount() const override { return int(members.size()); }
    // Items are numbered from 1, so number 1 is members[0]. With 0 or a number past the count,
    // at() throws.
    IVShape *groupItem(int number) const override { return members.at(number - 1); }
    IVTextFrame *textFrame() override { return this; }
    std::optional<QHash<QString, QString>> unitProperties() const override { return units; }
    drawing::AbstractShape *drawingShape() override { return nullptr; }
    void update(int) override {}

    bool hasText() const override { return !content.isEmpty(); }
    QString text() const override { return content; }
    int runCount() const override { return 0; }
    QString runFontName(int, FontSlot) const override { return {}; }

    QString content;
    std::optional<QHash<QString, QString>> units;
    // Not owned: the pointers lead to shapes in the test function, and one shape may be listed
    // several times.
    std::vector<IVShape *> members;
};

} // namespace

class RecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void recentFontsSurviveTheirJsonForm();
    void fontReaderConverts_data();
    void fontReaderConverts();
    void removesFontsByExactName();
    void requestSurvivesItsJsonForm();
    void unreadableRequestKeysTakeTheirDefaults();
    void failureTextTakesItsValuesAsTheyAre();
    void checksFontNames_data();
    void checksFontNames();
    void readsTheTextOfShapes();
};

void RecordsTest::recentFontsSurviveTheirJsonForm()
{
    const QJsonObject stored = parse(R"({"lastPushTime": 4102444800, "items": [{"ts": 4102444801,
        "md5": "m", "id": "7", "name": "楷体", "type": 4, "urlPreview": "p", "urlFontNameSubset": "s",
        "privilegeNames": ["a", "b"], "installTime": 4102444802000, "path": "f", "isInstalled": true,
        "policy": "o", "rid": "r", "resourceKey": "k", "authorId": "u"}]})");
    const RecentFontPushQueue queue = pushQueueFromJson(stored);
    // value(0) gives a default item when the list is empty, so a failed read ends in a failed
    // comparison and not in an access out of range.
    QCOMPARE(queue.items.value(0).font.name, "楷体");
    // Too large for 32 bits, so a narrower type anywhere on the way would change it.
    QCOMPARE(queue.items.value(0).font.installTime, 4102444802000);
    QCOMPARE(pushQueueToJson(queue), stored);
    QVERIFY(recentFontsFromJson(parse(R"({"items": 3})")).isEmpty());
}

void RecordsTest::fontReaderConverts_data()
{
    QTest::addColumn<QString>("key");
    // This column and the next hold JSON text that is put in unquoted: 7 is a number, while "a"
    // with its quotes is a string.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("one name") << "privilegeNames"
                              << R"("a")"
                              << R"(["a"])";
    QTest::newRow("mixed names") << "privilegeNames"
                                 << R"([1, true, "a"])"
                                 << R"(["1", "true", "a"])";
    QTest::newRow("names as a number") << "privilegeNames"
                                       << "3"
                                       << "[]";
    QTest::newRow("time as digits") << "installTime"
                                    << R"("12")"
                                    << "12";
    // A fraction is rounded, not cut: 12.6 becomes 13.
    QTest::newRow("time with a fraction") << "installTime"
                                          << "12.6"
                                          << "13";
    QTest::newRow("time as letters") << "installTime"
                                     << R"("x")"
                                     << "0";
    // Unlike the time, a type given as a string of digits is not converted and falls back to 0.
    QTest::newRow("type as digits") << "type"
                                    << R"("1")"
                                    << "0";
    QTest::newRow("id as a number") << "id"
                                    << "7"
                                    << R"("")";
    QTest::newRow("installed as a number") << "isInstalled"
                                           << "1"
                                           << "false";
}

void RecordsTest::fontReaderConverts()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    const auto object = [&key](const QString &value) {
        return parse(QString(R"({"%1": %2})").arg(key, value).toUtf8());
    };
    PlumeFont font;
    // A reused record must not keep old values: the JSON below has one key and no name, so reading
    // it has to empty this.
    font.name = "left over";
    fontFromJson(font, object(stored));
    // The expected text goes through the same parser, so values are compared as JSON: installTime
    // stored as the string "12" has to come out equal to the number 12.
    QCOMPARE(fontToJson(font).value(key), object(read).value(key));
    QVERIFY(font.name.isEmpty() && font.type == 0 && !font.isInstalled);
}

void RecordsTest::removesFontsByExactName()
{
    QList<PlumeFont> fonts;
    for (const char *name : {"A", "a", "A", "B"}) {
        fonts << PlumeFont();
        fonts.last().name = name;
    }
    // The font to match lies inside the range. Once "a" has moved into the first place, a
    // comparison that still looked there would keep the second "A".
    fonts.erase(removeFontsByName(fonts.begin(), fonts.end(), fonts.first()), fonts.end());
    QCOMPARE(fonts.size(), 2);
    // The match is exact in case, and the fonts that stay keep their order.
    QCOMPARE(fonts[0].name + fonts[1].name, "aB");
}

void RecordsTest::requestSurvivesItsJsonForm()
{
    // The platform and resSize do not fit a signed 32-bit integer, and the nested "extra",
    // "headers" and "queryItems" have to come through as they are.
    const QByteArray json = R"({"resourceKey": "cloudfont",
        "commonArgs": {"component": "a", "rmsp": "b", "client_type": "c", "channel": "d", "sub_channel": "e",
            "pay_source": "f", "platform": 5000000000, "sn": "g", "mb_app": 3, "queryItems": {"q": "1"},
            "headers": {"h": "2"}, "tokenDownload": 2, "timeout": 9, "plgName": "h", "plgVer": "i"},
        "resourceArgs": {"id": "j", "rid": "k", "third_id": "l", "origin": "m", "extra": {"e": [1]}, "md5": "n",
            "downloadKey": "o", "templateCustomProps": {"t": true}, "resSize": 3000000000, "bServerAuth": true,
            "resRespId": "p", "urls": ["u", "v"]},
        "saveArgs": {"saveFilePath": "q", "installFilePath": "r", "bUnzip": true, "bCheckMd5": true,
            "bCacheMd5Check": true, "bForceStart": true, "bReturnByteArray": true},
        "methodInfo": {"option": 5, "priority": 0}, "status": {"downloadstatus": 1, "progress": 50}})";
    const ResDownloadRequest request = ResDownloadRequest::fromJson(json);
    QCOMPARE(request.resourceArgs.resSize, 3000000000);
    QCOMPARE(QJsonObject::fromVariantMap(request.toVariantMap()), parse(json));
}

void RecordsTest::unreadableRequestKeysTakeTheirDefaults()
{
    // An empty object, broken JSON and values of the wrong type all have to give the same as a
    // request that was never filled.
    for (const char *json : {"{}", "{broken", R"({"commonArgs": {"timeout": "soon", "platform": null}})"})
        QCOMPARE(ResDownloadRequest::fromJson(json).toVariantMap(), ResDownloadRequest().toVariantMap());
}

void RecordsTest::failureTextTakesItsValuesAsTheyAre()
{
    DownloadFailInfo failure;
    // The "%5" in this address looks like a place marker of QString::arg. If the text were built
    // by chained arg() calls, a later value could land inside the address.
    failure.url = "http://host/a%5Cb";
    failure.bMd5Err = true;
    failure.content = "body";
    QCOMPARE(failure.toString(), "errorCode: -1, httpStatusCode: 0, description: , url : http://host/a%5Cb, "
                                 "bMd5Err 1, bUnzipErr 0, errorMsg: , content: body");
}

void RecordsTest::checksFontNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "Lato Black" << true;
    QTest::newRow("Chinese") << "文鼎ＰＬ简中楷" << true;
    QTest::newRow("dots inside") << "Wait... v1.2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("through the parent") << "../escape" << false;
    QTest::newRow("absolute") << "/escape" << false;
    QTest::newRow("backslash") << "..\\escape" << false;
    QTest::newRow("line break") << "a\nb" << false;
    // The zero is appended as a QChar because a string literal would end at it.
    QTest::newRow("zero") << QString("a") + QChar(0) << false;
}

void RecordsTest::checksFontNames()
{
    QFETCH(QString, name);
    QTEST(isSafeFontName(name), "safe");
}

void RecordsTest::readsTheTextOfShapes()
{
    Shape placeholder;
    placeholder.content = "Add  a title.\n";
    // Differs from the content in its spacing and line break, yet counts as the same text, so the
    // comparison cannot be a plain one.
    placeholder.units = {{"NUO_WM_UNIT_PRESET_TEXT", "Add a title."}};
    QString text;
    // With true, a shape that still shows its preset text counts as having none; with false the
    // same text is returned, without its spaces, full stop and line break.
    QCOMPARE(shapePlainText(&placeholder, text, true), E_FAIL);
    QCOMPARE(shapePlainText(&placeholder, text, false), S_OK);
    QCOMPARE(text, "Addatitle");

    Shape word, empty, group;
    word.content = "x";
    group.members = {&placeholder, &empty};
    // Makes twelve members: the placeholder, the empty shape and ten times the same word. Only
    // eight of the ten words are expected in the text, so reading stops before the group's end.
    group.members.resize(12, &word);
    text.clear();
    QCOMPARE(shapePlainText(&group, text, true), S_OK);
    QCOMPARE(text, QString(8, 'x'));
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "recordstest.moc"
