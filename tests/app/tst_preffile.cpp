/*
 * Checks how the separator preferences file is read, written and refused, and which thousands
 * separators count as allowed. The file holds three texts, each after a one-byte length: the
 * decimal text, then the whole-part and decimal-part group separators. Before each test, init()
 * empties and recreates the preferences folder and resets Module1, so every test starts from no
 * file. ReadSeparatorPrefs and WriteSeparatorPrefs report success as a bool, and the tests check
 * that as well as Module1 and the exact bytes on disk.
 */
#include <QtTest>

#include "PrefsHome.h"
#include "app/PrefFile.h"
#include "numbers/Module1.h"
#include "numbers/Platform.h"

// Every test runs in a preferences folder of its own: test mode, under a private home, so
// that test programs running side by side never share the file.
class TestPrefFile : public QObject {
    Q_OBJECT

    PrefsHome home;

    // Replaces the whole file with these exact bytes. A failed check here only returns from this
    // helper, not from the calling test.
    static void putFile(const QByteArray &bytes)
    {
        QFile f(SeparatorPrefsPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // Hidden entries are listed too, so a leftover temporary file from a write would show up in
    // the count.
    static QStringList folderEntries()
    {
        return QDir(PreferencesFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        // The first two checks pin the file's name and put it directly in the preferences folder,
        // which the other tests delete and recreate.
        home.install();
        QCOMPARE(QFileInfo(SeparatorPrefsPath()).fileName(), QStringLiteral("TallimoPref0"));
        QCOMPARE(QFileInfo(SeparatorPrefsPath()).absolutePath(), QDir(PreferencesFolder()).absolutePath());
    }

    void init()
    {
        // Clears the separators a previous test left, so a value can only come from the code under
        // test.
        Module1 = Module1State{};
        QVERIFY(QDir(PreferencesFolder()).removeRecursively());
        QVERIFY(QDir().mkpath(PreferencesFolder()));
        // A fixed "." decimal and "," grouping keep the host's locale out of every test except
        // readsNoFolder.
        Platform::setLocaleSource([] { return Platform::LocaleSeparators{".", ","}; });
    }

    // An empty function removes the fixed locale again.
    void cleanup() { Platform::setLocaleSource({}); }

    // Each row gives the file's bytes and the whole-part (tsep) and decimal-part (tsepdec)
    // separators expected after reading.
    void readsFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("tsepdec");

        const QString nbsp(QChar(0x00A0));
        QTest::newRow("comma on both") << QByteArray::fromHex("012e012c012c") << "," << ",";
        QTest::newRow("blank on whole parts") << QByteArray::fromHex("012c012000") << " " << "";
        QTest::newRow("no grouping") << QByteArray::fromHex("012e0000") << "" << "";
        QTest::newRow("bytes after the third text") << QByteArray::fromHex("012e0127012701ff41") << "'" << "'";
        QTest::newRow("stored decimal text unused") << QByteArray::fromHex("03616263012c012c") << "," << ",";
        // A no-break space is two bytes in UTF-8, so its length byte counts 2, not 1.
        QTest::newRow("length counts bytes") << QByteArray::fromHex("012e02c2a002c2a0") << nbsp << nbsp;
        QTest::newRow("clash with decimal kept") << QByteArray::fromHex("012c012c012c") << "," << ",";
        QTest::newRow("point kept") << QByteArray::fromHex("012c012e012e") << "." << ".";

        // Cut short: the text the file ends in, and every text after it, is empty.
        QTest::newRow("empty file") << QByteArray() << "" << "";
        QTest::newRow("only a length byte") << QByteArray::fromHex("01") << "" << "";
        QTest::newRow("ends inside decimal text") << QByteArray::fromHex("022e") << "" << "";
        QTest::newRow("ends before second length") << QByteArray::fromHex("012e") << "" << "";
        QTest::newRow("ends inside second text") << QByteArray::fromHex("012e032c2c012c") << "" << "";
        // A length that reaches past the file's end is read as a cut, so the second text and every
        // text after it come back empty.
        QTest::newRow("second length past the end") << QByteArray::fromHex("012eff2c00") << "" << "";
        // Texts completed before the cut are kept: the second is read, the third is empty.
        QTest::newRow("ends before third length") << QByteArray::fromHex("012e012c") << "," << "";
        QTest::newRow("ends inside third text") << QByteArray::fromHex("012e012c022c") << "," << "";

        // Damaged or unusable separators read as empty, each on its own.
        QTest::newRow("two characters") << QByteArray::fromHex("012e022c2c012c") << "" << ",";
        QTest::newRow("letter") << QByteArray::fromHex("012e0161012c") << "" << ",";
        QTest::newRow("accented letter") << QByteArray::fromHex("012e02c3a902c3a9") << "" << "";
        QTest::newRow("digit") << QByteArray::fromHex("012e01370137") << "" << "";
        QTest::newRow("arabic-indic digit") << QByteArray::fromHex("012e02d9a300") << "" << "";
        QTest::newRow("minus") << QByteArray::fromHex("012e012d012c") << "" << ",";
        QTest::newRow("plus") << QByteArray::fromHex("012e012b012b") << "" << "";
        QTest::newRow("star") << QByteArray::fromHex("012e012a00") << "" << "";
        QTest::newRow("caret") << QByteArray::fromHex("012e012c015e") << "," << "";
        QTest::newRow("invalid utf-8") << QByteArray::fromHex("012e01a001a0") << "" << "";
    }

    void readsFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tsep);
        QFETCH(QString, tsepdec);
        putFile(bytes);
        Module1.DecPt = ",";
        // Presetting "#" shows that an empty result is written to Module1 rather than left alone.
        Module1.TSep = "#";  // shows that reading sets both, empty included
        Module1.TSepDec = "#";

        QVERIFY(ReadSeparatorPrefs());
        QCOMPARE(Module1.TSep, tsep);
        QCOMPARE(Module1.TSepDec, tsepdec);
        QCOMPARE(Module1.DecPt, QStringLiteral(","));  // the stored one never replaces it
        // Reading leaves the file byte for byte as it was.
        QCOMPARE(PrefsHome::fileBytes(), bytes);
    }

    // A file that is missing or cannot be opened: nothing grouped, nothing created.
    void readsNoFile_data()
    {
        QTest::addColumn<bool>("directoryInPlace");
        QTest::newRow("missing") << false;
        QTest::newRow("cannot be opened") << true;
    }

    void readsNoFile()
    {
        QFETCH(bool, directoryInPlace);
        // A directory at the file's path makes the open fail without the file being missing.
        if (directoryInPlace)
            QVERIFY(QDir().mkpath(SeparatorPrefsPath()));

        QVERIFY(!ReadSeparatorPrefs());
        QCOMPARE(Module1.TSep, QString());
        QCOMPARE(Module1.TSepDec, QString());
        QCOMPARE(QFileInfo(SeparatorPrefsPath()).isFile(), false);
        // The one entry allowed is the directory put there by this test, so reading created
        // nothing.
        QCOMPARE(folderEntries().size(), directoryInPlace ? 1 : 0);
    }

    // Without a preferences folder the system's thousands separator groups both parts.
    void readsNoFolder_data()
    {
        QTest::addColumn<QString>("systemGroup");
        QTest::addColumn<QString>("tsep");
        QTest::newRow("comma") << "," << ",";
        QTest::newRow("no-break space") << QString(QChar(0x00A0)) << QString(QChar(0x00A0));
        QTest::newRow("point") << "." << ".";
        QTest::newRow("system groups nothing") << "" << "";
        // A system separator is taken only when it alone would be allowed: two characters or a
        // digit give no grouping.
        QTest::newRow("longer than one character") << ", " << "";
        QTest::newRow("a digit") << "0" << "";
    }

    void readsNoFolder()
    {
        QFETCH(QString, systemGroup);
        QFETCH(QString, tsep);
        // The system grouping is the second member of LocaleSeparators. The same value is expected
        // on both parts.
        Platform::setLocaleSource([systemGroup] { return Platform::LocaleSeparators{",", systemGroup}; });
        QVERIFY(QDir(PreferencesFolder()).removeRecursively());

        QVERIFY(!ReadSeparatorPrefs());
        QCOMPARE(Module1.TSep, tsep);
        QCOMPARE(Module1.TSepDec, tsep);
        // A failed read must not create the folder.
        QVERIFY(!QDir(PreferencesFolder()).exists());
    }

    void writes_data()
    {
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("tsepdec");
        QTest::addColumn<QByteArray>("bytes");
        // readsBack is false where a shortened separator is no longer one allowed character, so
        // reading gives something else.
        QTest::addColumn<bool>("readsBack");

        const QString nbsp(QChar(0x00A0));
        QTest::newRow("comma on both") << "." << "," << "," << QByteArray::fromHex("012e012c012c") << true;
        QTest::newRow("blank on whole parts") << "," << " " << "" << QByteArray::fromHex("012c012000") << true;
        QTest::newRow("no grouping") << "." << "" << "" << QByteArray::fromHex("012e0000") << true;
        QTest::newRow("apostrophe") << "." << "'" << "'" << QByteArray::fromHex("012e01270127") << true;
        QTest::newRow("length counts bytes") << "." << nbsp << nbsp << QByteArray::fromHex("012e02c2a002c2a0")
                                             << true;
        // An empty decimal text is stored as a zero length, not skipped.
        QTest::newRow("empty decimal separator") << "" << "," << "" << QByteArray::fromHex("00012c00") << true;

        // One length byte describes at most 255 bytes: longer texts lose whole characters.
        QTest::newRow("300 ascii") << "." << QString(300, 'a') << ""
                                   << QByteArray::fromHex("012eff") + QByteArray(255, 'a') + QByteArray(1, '\0')
                                   << false;
        // 85 three-byte characters make exactly 255 bytes, so nothing is cut.
        QTest::newRow("exactly 255 bytes") << "." << QString(85, QChar(0x20AC)) << ""
                                           << QByteArray::fromHex("012eff") + QString(85, QChar(0x20AC)).toUtf8()
                                                  + QByteArray(1, '\0')
                                           << false;
        // 128 two-byte characters make 256 bytes. Cutting whole characters leaves 127, which is
        // 254 bytes, never half a character.
        QTest::newRow("two-byte characters over 255") << "." << "" << QString(128, QChar(0x00E9))
                                                      << QByteArray::fromHex("012e00fe")
                                                             + QString(127, QChar(0x00E9)).toUtf8()
                                                      << false;
        // 86 three-byte characters make 258 bytes, cut to 85. Reading back still works because the
        // stored decimal text is never used.
        QTest::newRow("three-byte characters over 255") << QString(86, QChar(0x20AC)) << "" << ""
                                                        << QByteArray::fromHex("ff")
                                                               + QString(85, QChar(0x20AC)).toUtf8()
                                                               + QByteArray::fromHex("0000")
                                                        << true;
    }

    void writes()
    {
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(QString, tsepdec);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readsBack);
        // The whole old file goes, however long it was.
        putFile(QByteArray(700, '\x01'));
        Module1.DecPt = decPt;
        Module1.TSep = tsep;
        Module1.TSepDec = tsepdec;

        QVERIFY(WriteSeparatorPrefs());
        QCOMPARE(PrefsHome::fileBytes(), bytes);
        // After a successful write the file is the folder's only entry, so no temporary file is
        // left behind.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("TallimoPref0")});
        // Cutting long texts affects only the file: Module1 keeps the full value.
        QCOMPARE(Module1.TSep, tsep);

        if (readsBack) {
            // Module1 is reset so the values compared can only have come from the file.
            Module1 = Module1State{};
            QVERIFY(ReadSeparatorPrefs());
            QCOMPARE(Module1.TSep, tsep);
            QCOMPARE(Module1.TSepDec, tsepdec);
        }
    }

    void writesNothingWithoutFolder()
    {
        QVERIFY(QDir(PreferencesFolder()).removeRecursively());
        Module1.DecPt = ".";
        Module1.TSep = ",";
        Module1.TSepDec = ",";

        // Writing fails when the folder is missing, and the folder must not be created.
        QVERIFY(!WriteSeparatorPrefs());
        QVERIFY(!QDir(PreferencesFolder()).exists());
        QCOMPARE(Module1.TSep, QStringLiteral(","));
    }

    // A write that cannot be completed leaves what was there and no stray files.
    void failedWriteKeepsWhatWasThere()
    {
        // A non-empty directory at the file's path cannot be replaced by a file, so the write has
        // to fail.
        QVERIFY(QDir().mkpath(SeparatorPrefsPath() + "/inside"));
        Module1.DecPt = ".";
        Module1.TSep = ",";
        Module1.TSepDec = ",";

        QVERIFY(!WriteSeparatorPrefs());
        QVERIFY(QFileInfo(SeparatorPrefsPath() + "/inside").isDir());
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("TallimoPref0")});
    }

    void allowedGroupSeparators_data()
    {
        QTest::addColumn<QString>("sep");
        QTest::addColumn<bool>("allowed");
        // An empty separator, meaning no grouping, is allowed. Single characters are rejected if
        // they are digits, letters or the listed signs, and any longer text is rejected.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("comma") << "," << true;
        QTest::newRow("point") << "." << true;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("apostrophe") << "'" << true;
        QTest::newRow("no-break space") << QString(QChar(0x00A0)) << true;
        QTest::newRow("digit") << "0" << false;
        QTest::newRow("letter") << "x" << false;
        QTest::newRow("greek letter") << QString(QChar(0x03B1)) << false;
        QTest::newRow("minus") << "-" << false;
        QTest::newRow("plus") << "+" << false;
        QTest::newRow("star") << "*" << false;
        QTest::newRow("caret") << "^" << false;
        QTest::newRow("two characters") << ",," << false;
        QTest::newRow("row text") << "(Space)" << false;
    }

    void allowedGroupSeparators()
    {
        QFETCH(QString, sep);
        QFETCH(bool, allowed);
        QCOMPARE(IsAllowedGroupSeparator(sep), allowed);
    }
};

QTEST_APPLESS_MAIN(TestPrefFile)
#include "tst_preffile.moc"
