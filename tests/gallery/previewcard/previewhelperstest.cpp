/*
 * Checks the helpers behind the preview cards with plain inputs and expected outputs: cache paths
 * for templates and hover pictures, recolouring of SVG text, and a small cache of such texts. The
 * path tests also look at the disk, because building a template path creates its folders.
 */
#include "foundation/host/vrt/vdirs.h"
#include "gallery/previewcard/previewcache.h"
#include "gallery/previewcard/svgpictures.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QtTest>

class PreviewHelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void cacheFoldersStayBelowTemplates_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("folder");
        QTest::newRow("forbidden characters") << QStringList{"a:b", "c?d"} << "ab/cd/";
        // Separators are dropped inside one part, so the dots that remain form the ordinary folder
        // name "....e" and climb nowhere.
        QTest::newRow("separators") << QStringList{"..\\../e"} << "....e/";
        QTest::newRow("parent") << QStringList{"unmade", "..", "x"} << "";
        // "./." turns into ".." once its slash is stripped, so a part has to be judged after
        // stripping and not before.
        QTest::newRow("parent once stripped") << QStringList{"unmade", "./.", "x"} << "";
        QTest::newRow("itself") << QStringList{"unmade", "."} << "";
    }

    void cacheFoldersStayBelowTemplates()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, folder);
        const QString base = vrt::dirs::officeHome() + "/templates/";
        QCOMPARE(templateCachePath(parts), folder.isEmpty() ? QString() : base + folder);
        // A refused path must leave nothing behind: "unmade" is a good first part, yet its folder
        // may not exist when a later part is refused.
        QVERIFY(folder.isEmpty() ? !QFileInfo::exists(base + "unmade") : QFileInfo(base + folder).isDir());
    }

    void hoverPicturesAreNamedAfterTheirAddress()
    {
        // The name comes from the address's path alone; the slash in the query plays no part.
        QVERIFY(hoverPreviewCachePath("font", "7", "http://h/p/a.png?x=1/2")
                    .endsWith("/plumeresourceshop/font/7/hover_a.png"));
        QVERIFY(hoverPreviewCachePath("font", "", "http://h/..%2F..%2Fa.png").endsWith("/font/hover_a.png"));
        QCOMPARE(hoverPreviewCachePath("font", "..", "http://h/a.png"), "");
        QCOMPARE(hoverPreviewCachePath("font", "7", ""), "");
    }

    void recolours_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<bool>("themeVariableForm");
        QTest::addColumn<QString>("expected");
        QTest::newRow("attribute") << "fill = '#111' fill=\"none\"" << false << "fill=\"red\" fill=\"none\"";
        QTest::newRow("style") << "fill: #111; fill:none;" << false << "fill:red; fill:none;";
        QTest::newRow("kept behind a blank")
            << "fill: none; fill:  transparent;" << false << "fill: none; fill:  transparent;";
        // In this form the theme variable and #333333 are replaced, while an ordinary fill such as
        // #111 is left alone.
        QTest::newRow("variables") << "var(--icon-theme-color) #333333 fill:#111;" << true
                                   << "red red fill:#111;";
    }

    void recolours()
    {
        QFETCH(QString, svg);
        QFETCH(bool, themeVariableForm);
        QTEST(recolorSvg(svg, "red", themeVariableForm), "expected");
        QCOMPARE(recolorSvg(svg, {}, themeVariableForm), svg);
    }

    void sixthTextEvictsTheLeastRecentlyShown()
    {
        SvgTextCache cache;
        // The second "1" makes that entry the newest again, so "2" is the oldest when "6" arrives
        // as the sixth text.
        for (const char *path : {"1", "2", "3", "4", "5", "1", "6"})
            cache.insert(path, path);
        QVERIFY(cache.find("1") && cache.find("3") && cache.find("6"));
        QVERIFY(!cache.find("2"));
    }
};

GLYPHORA_TEST_MAIN(PreviewHelpersTest, QApplication)
#include "previewhelperstest.moc"
