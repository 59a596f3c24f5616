/*
 * Tests the values and objects that pass between the script engine and native code: conversion by
 * the getters, order and lookup of members, and ownership of strings, objects and raw blocks
 * through copies and assignments. Reference counts and compared pointers show what is shared and
 * what is copied. The last test covers the extension object and its member table.
 */
#include "foundation/host/nuolite/vjsapiutil.h"
#include "webapi/script/vjobjonlinefonts.h"
#include "webapi/script/vjsonvalue.h"

#include <QTest>

#include <cstring>

namespace {

ComPtr<IJSONValue> newObject()
{
    ComPtr<IJSONValue> object;
    createJSONValue(object.put());
    return object;
}

// Release() returns the count that is left, so the pair reads it without changing it.
ULONG referencesOf(IUnknown *object)
{
    object->AddRef();
    return object->Release();
}

// Fills the plain struct by hand, for kinds that only the engine produces.
VJSVariant engineValue(VARTYPE kind, void *data)
{
    VARIANT plain;
    plain.vt = kind;
    plain.byref = data;
    return VJSVariant(plain);
}

} // namespace

// Needed to hold the type in a column of test data.
Q_DECLARE_METATYPE(VJSVariant)

class ScriptObjectTest : public QObject
{
    Q_OBJECT
private slots:
    void gettersConvert_data()
    {
        QTest::addColumn<VJSVariant>("value");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("integer");
        QTest::addColumn<double>("real");
        QTest::addColumn<QString>("text");
        // These are the fallbacks that gettersConvert() passes, so the two places must change
        // together.
        QTest::newRow("empty gives the fallbacks") << VJSVariant() << true << 9 << 9.5 << "fallback";
        QTest::newRow("digits") << VJSVariant::fromString("42") << true << 42 << 42.0 << "42";
        QTest::newRow("word") << VJSVariant::fromString("abc") << false << 0 << 0.0 << "abc";
        // Text that is empty still counts as a value, so no fallback is used.
        QTest::newRow("empty text") << VJSVariant::fromString("") << false << 0 << 0.0 << "";
        QTest::newRow("integer") << VJSVariant::fromInt(7) << true << 7 << 7.0 << "7";
        // 2 to the power of 40 does not fit an int and gives 0, not the fallback of 9. As a double
        // it is exact.
        QTest::newRow("too wide") << VJSVariant::fromInt64(1LL << 40) << true << 0 << 0x1p40
                                  << "1099511627776";
        // Rounded to 3, not cut to 2.
        QTest::newRow("real") << VJSVariant::fromDouble(2.75) << true << 3 << 2.75 << "2.75";
        // True is -1 in a VARIANT, and this shows in numbers and text.
        QTest::newRow("true") << VJSVariant::fromBool(true) << true << -1 << -1.0 << "-1";
        // Not convertible, yet present: the results are zero values and not the fallbacks. The
        // pointer only has to be something.
        QTest::newRow("engine object") << engineValue(VT_ENGINE_OBJECT, this) << false << 0 << 0.0 << "";
    }

    void gettersConvert()
    {
        QFETCH(VJSVariant, value);
        const auto object = newObject();
        object->setVariant("m", value);
        QTEST(object->getBool("m", true), "flag");
        QTEST(object->getInt("m", 9), "integer");
        QTEST(object->getDouble("m", 9.5), "real");
        QTEST(object->getString("m", "fallback"), "text");
    }

    void membersComeInNameOrder()
    {
        const auto object = newObject();
        const auto nested = newObject();
        object->setInt("b", 1);
        object->setVariant("a", VJSVariant::fromObject(nested.get()));
        // Replaces the 1 set above, so "b" is one member. The text has 7 characters with a null in
        // the middle, and what follows the null is lost.
        object->setString("b", QString::fromLatin1("cut\0off", 7));

        VJSVariant names[3], values[3];
        // With room for one member, the second place must stay untouched.
        object->getMembers(1, names, values);
        QVERIFY(names[1].isEmptyOrNull());
        // Three places for two members: "a" comes first although it was set later, and the last
        // place stays empty.
        object->getMembers(3, names, values);
        QCOMPARE(stringFromBstr(names[0].value().bstrVal), "a");
        QCOMPARE(stringFromBstr(values[1].value().bstrVal), "cut");
        QVERIFY(names[2].isEmptyOrNull());

        ComPtr<IJSONValue> found;
        QCOMPARE(object->getObject("a", found.put()), S_OK);
        // The very object that was put in, not a copy.
        QCOMPARE(found.get(), nested.get());
        QCOMPARE(object->getObject("b", found.put()), E_FAIL);

        VARIANT plain;
        QCOMPARE(object->getPlainValue("b", &plain), S_OK);
        // The plain value has a string of its own, apart from the one in values.
        QVERIFY(plain.bstrVal != values[1].value().bstrVal);
        QCOMPARE(object->getPlainValue("missing", &plain), E_FAIL);
        // After a failure the output is set to empty and not left as it was.
        QCOMPARE(plain.vt, VT_EMPTY);
    }

    // A string that is freed twice, or not at all, is for the sanitizers to find.
    void assignmentReleasesEachValueOnce()
    {
        const auto counted = newObject();
        const VJSVariant text = VJSVariant::fromString("text");
        // Builds new values on each call: a string, a number, an object and a list that holds the
        // object again. The loops below assign each kind to each, 16 pairs in all.
        const auto makeValues = [&] {
            const VJSVariant object = VJSVariant::fromObject(counted.get());
            return std::vector{VJSVariant::fromString("own"), VJSVariant::fromInt(1), object,
                               VJSApiUtil::listToVariant({object, text})};
        };
        for (const VJSVariant &source : makeValues()) {
            for (VJSVariant &target : makeValues()) {
                // Starts as a copy of the target, so the next assignment has an old value to
                // release.
                VJSVariant viaPlain = target;
                viaPlain = source.value();
                target = source;
                // Assigning a value to itself, here and through its plain form below, would read
                // freed memory if the old value were released before the new one was taken.
                target = std::as_const(target);
                viaPlain = viaPlain.value();
                const QVariant expected = VJSApiUtil::ConvertJSVariantToQVariant(source);
                QCOMPARE(VJSApiUtil::ConvertJSVariantToQVariant(target), expected);
                QCOMPARE(VJSApiUtil::ConvertJSVariantToQVariant(viaPlain), expected);
            }
        }
        // All copies are gone, and the reference held by counted is the one that remains.
        QCOMPARE(referencesOf(counted.get()), 1u);
        // A copied variant shares the string instead of duplicating it.
        QCOMPARE(VJSVariant(text).value().bstrVal, text.value().bstrVal);
    }

    void rawBlockIsCopiedWhole()
    {
        // Counts of 3 and 1 make a head of 12 bytes and a body of 16.
        qint32 block[] = {3, 1, 2, 3, 4, 5, 6};
        VARIANT copy;
        QCOMPARE(engineValue(VT_ENGINE_BLOCK, block).detachTo(&copy), S_OK);
        // The detached block is separate memory, which the receiver releases with free().
        QVERIFY(copy.byref != block);
        QCOMPARE(std::memcmp(copy.byref, block, sizeof block), 0);
        std::free(copy.byref);
    }

    void thereIsOneExtensionObject()
    {
        VJSVariant first, second;
        QCOMPARE(createOnlineFontsJsObject(&first, nullptr), S_OK);
        QCOMPARE(createOnlineFontsJsObject(&second, nullptr), S_OK);
        QCOMPARE(first.toUnknown(), second.toUnknown());
        // Two references are held by first and second; the third is kept outside this test.
        QCOMPARE(referencesOf(first.toUnknown()), 3u);
        QVERIFY(!ComPtr(first.toUnknown()).query<IJSONValue>(IID_IJSONValue));

        const auto object = ComPtr(first.toUnknown()).query<IJSExtentionObject>(IID_IJSExtentionObject);
        VJSMemberList members;
        QCOMPARE(object->memberTable({}, members), S_OK);
        // Filling the same list again must not double it: 15 members, not 30.
        QCOMPARE(object->memberTable({}, members), S_OK);
        QCOMPARE(int(members.size()), 15);
        for (const VJSMember &member : members)
            QCOMPARE(member.kind == VJSMemberKind::PropertyRead, member.name == "Downloader");
        // A property cannot be called as a method.
        QVERIFY(FAILED(object->callMethod({}, "Downloader", {}, second)));
    }
};

QTEST_GUILESS_MAIN(ScriptObjectTest)
#include "scriptobjecttest.moc"
