#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

#include "prefs/PrefsHome.h"
#include "prefs/PrefFile.h"
#include "numbers/Platform.h"
#include "numbers/Session.h"

// Every test runs in a preferences folder of its own: test mode, under a private home, so
// that test programs running side by side never share the file.
namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();

// Characters that read as a plus or minus sign or as a decimal point, and U+FFFD: never a
// thousands separator.
const char16_t signsAndDecimalPoints[] = {
    0x2212, 0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2015, 0x2E3A, 0xFE58,  // minus sign, hyphens, dashes
    0x207A, 0x207B, 0x208A, 0x208B,                                          // superscript, subscript
    0xFB29, 0xFE62, 0xFE63, 0xFF0B, 0xFF0D,                                  // alternative, small, full-width
    0x00B1, 0x2213, 0x2795, 0x2796, 0x02D6, 0x02D7, 0x2052,                  // ±, ∓, heavy, modifier, commercial
    0x066B, 0x2396,                                                          // decimal separators
    0xFFFD,                                                                  // replacement character
};
}  // namespace

class TestPrefFile : public QObject {
    Q_OBJECT

    PrefsHome home;

    static void putFile(const QByteArray &bytes)
    {
        QFile f(separatorPrefsPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    static QStringList folderEntries()
    {
        return QDir(preferencesFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        home.install();
        QCOMPARE(QFileInfo(separatorPrefsPath()).fileName(), QStringLiteral("TallimoPref0"));
        QCOMPARE(QFileInfo(separatorPrefsPath()).absolutePath(), QDir(preferencesFolder()).absolutePath());
    }

    void init()
    {
        currentSession() = Session{};
        QVERIFY(QDir(preferencesFolder()).removeRecursively());
        QVERIFY(QDir().mkpath(preferencesFolder()));
        Platform::setLocaleSource([] { return Platform::LocaleSeparators{".", ","}; });
    }

    void cleanup() { Platform::setLocaleSource({}); }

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
        QTest::newRow("length counts bytes") << QByteArray::fromHex("012e02c2a002c2a0") << nbsp << nbsp;
        // A thousands separator equal to the decimal separator is kept (the preferences
        // window opens on it); a decimal-group separator equal to it is not.
        QTest::newRow("clash with decimal") << QByteArray::fromHex("012c012e012e") << "." << "";
        QTest::newRow("decimal groups with the decimal separator") << QByteArray::fromHex("012e0127012e") << "'"
                                                                    << "";

        // Cut short: the text the file ends in, and every text after it, is empty.
        QTest::newRow("empty file") << QByteArray() << "" << "";
        QTest::newRow("only a length byte") << QByteArray::fromHex("01") << "" << "";
        QTest::newRow("ends inside decimal text") << QByteArray::fromHex("022e") << "" << "";
        QTest::newRow("ends before second length") << QByteArray::fromHex("012e") << "" << "";
        QTest::newRow("ends inside second text") << QByteArray::fromHex("012e032c2c012c") << "" << "";
        QTest::newRow("second length past the end") << QByteArray::fromHex("012eff2c00") << "" << "";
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
        // Written right to left, they would reverse the groups of every number.
        QTest::newRow("hebrew geresh") << QByteArray::fromHex("012e02d7b302d7b3") << "" << "";
        QTest::newRow("arabic question mark") << QByteArray::fromHex("012e02d89f02d89f") << "" << "";
        QTest::newRow("arabic full stop") << QByteArray::fromHex("012e02db94012c") << "" << ",";
        QTest::newRow("combining acute") << QByteArray::fromHex("012e02cc8102cc81") << "" << "";
        const QString arabicThousands(QChar(0x066C));
        QTest::newRow("arabic thousands separator") << QByteArray::fromHex("012e02d9ac02d9ac") << arabicThousands
                                                    << arabicThousands;
        QTest::newRow("arabic comma") << QByteArray::fromHex("012e02d88c00") << QString(QChar(0x060C)) << "";
        // Whatever reads as a sign or a decimal point, and the replacement character, reads as
        // no separator: "1−234" would read as a sum.
        for (const char16_t c : signsAndDecimalPoints) {
            const QByteArray utf8 = QString(QChar(c)).toUtf8();
            const QByteArray text = char(utf8.size()) + utf8;
            QTest::addRow("U+%04X on both", unsigned(c)) << QByteArray::fromHex("012e") + text + text << "" << "";
            QTest::addRow("U+%04X on decimals", unsigned(c)) << QByteArray::fromHex("012e012c") + text << "," << "";
        }
    }

    void readsFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tsep);
        QFETCH(QString, tsepdec);
        putFile(bytes);
        session.separators.dec = ".";
        session.separators.group = "#";  // shows that reading sets both, empty included
        session.separators.groupDec = "#";

        QVERIFY(readSeparatorPrefs(session.separators));
        QCOMPARE(session.separators.group, tsep);
        QCOMPARE(session.separators.groupDec, tsepdec);
        QCOMPARE(session.separators.dec, QStringLiteral("."));  // the stored one never replaces it
        QCOMPARE(PrefsHome::fileBytes(), bytes);
    }

    // A file that is missing, cannot be opened or is no regular file leaves the separators
    // as they are (at start-up: nothing grouped), creates nothing, and makes no wait (a
    // named pipe with no writer would block an open).
    void readsNoFile_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::newRow("missing") << "";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("unreadable") << "unreadable";
    }

    void readsNoFile()
    {
        QFETCH(QString, inPlace);
        const QByteArray path = QFile::encodeName(separatorPrefsPath());
        if (inPlace == "folder")
            QVERIFY(QDir().mkpath(separatorPrefsPath()));
        else if (inPlace == "pipe")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (inPlace == "device")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), separatorPrefsPath()));
        else if (inPlace == "unreadable") {
            putFile(QByteArray::fromHex("012e012c012c"));
            QVERIFY(QFile::setPermissions(separatorPrefsPath(), QFileDevice::Permissions{}));
            if (QFile(separatorPrefsPath()).open(QIODevice::ReadOnly))
                QSKIP("running with the power to read any file");
        }
        session.separators.dec = ".";

        QElapsedTimer timer;
        timer.start();
        QVERIFY(!readSeparatorPrefs(session.separators));
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(session.separators.group, QString());
        QCOMPARE(session.separators.groupDec, QString());
        QCOMPARE(folderEntries().size(), inPlace.isEmpty() ? 0 : 1);

        session.separators.group = QStringLiteral("'");
        session.separators.groupDec = QStringLiteral(" ");
        QVERIFY(!readSeparatorPrefs(session.separators));
        QCOMPARE(session.separators.group, QStringLiteral("'"));
        QCOMPARE(session.separators.groupDec, QStringLiteral(" "));
        QCOMPARE(folderEntries().size(), inPlace.isEmpty() ? 0 : 1);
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
        QTest::newRow("longer than one character") << ", " << "";
        QTest::newRow("a digit") << "0" << "";
        QTest::newRow("written right to left") << QString(QChar(0x05F3)) << "";
    }

    void readsNoFolder()
    {
        QFETCH(QString, systemGroup);
        QFETCH(QString, tsep);
        Platform::setLocaleSource([systemGroup] { return Platform::LocaleSeparators{",", systemGroup}; });
        QVERIFY(QDir(preferencesFolder()).removeRecursively());

        QVERIFY(!readSeparatorPrefs(session.separators));
        QCOMPARE(session.separators.group, tsep);
        QCOMPARE(session.separators.groupDec, tsep);
        QVERIFY(!QDir(preferencesFolder()).exists());
    }

    void writes_data()
    {
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("tsepdec");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readsBack");

        const QString nbsp(QChar(0x00A0));
        QTest::newRow("comma on both") << "." << "," << "," << QByteArray::fromHex("012e012c012c") << true;
        QTest::newRow("blank on whole parts") << "," << " " << "" << QByteArray::fromHex("012c012000") << true;
        QTest::newRow("no grouping") << "." << "" << "" << QByteArray::fromHex("012e0000") << true;
        QTest::newRow("apostrophe") << "." << "'" << "'" << QByteArray::fromHex("012e01270127") << true;
        QTest::newRow("length counts bytes") << "." << nbsp << nbsp << QByteArray::fromHex("012e02c2a002c2a0")
                                             << true;
        QTest::newRow("empty decimal separator") << "" << "," << "" << QByteArray::fromHex("00012c00") << true;

        // One length byte describes at most 255 bytes: longer texts lose whole characters.
        QTest::newRow("300 ascii") << "." << QString(300, 'a') << ""
                                   << QByteArray::fromHex("012eff") + QByteArray(255, 'a') + QByteArray(1, '\0')
                                   << false;
        QTest::newRow("exactly 255 bytes") << "." << QString(85, QChar(0x20AC)) << ""
                                           << QByteArray::fromHex("012eff") + QString(85, QChar(0x20AC)).toUtf8()
                                                  + QByteArray(1, '\0')
                                           << false;
        QTest::newRow("two-byte characters over 255") << "." << "" << QString(128, QChar(0x00E9))
                                                      << QByteArray::fromHex("012e00fe")
                                                             + QString(127, QChar(0x00E9)).toUtf8()
                                                      << false;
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
        session.separators.dec = decPt;
        session.separators.group = tsep;
        session.separators.groupDec = tsepdec;

        QCOMPARE(writeSeparatorPrefs(session.separators), PrefsWrite::Written);
        QCOMPARE(PrefsHome::fileBytes(), bytes);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("TallimoPref0")});
        QCOMPARE(session.separators.group, tsep);

        if (readsBack) {
            currentSession() = Session{};
            QVERIFY(readSeparatorPrefs(session.separators));
            QCOMPARE(session.separators.group, tsep);
            QCOMPARE(session.separators.groupDec, tsepdec);
        }
    }

    // A new account has no config folder: writing makes it, and any missing folder above
    // it, for its owner alone.
    void makesTheMissingFolder()
    {
        const QString folder = preferencesFolder();
        const QString above = QFileInfo(folder).absolutePath();
        QVERIFY(QDir(above).removeRecursively());
        QVERIFY(!QFileInfo::exists(above));
        session.separators.dec = ".";
        session.separators.group = "'";
        session.separators.groupDec = "";

        QCOMPARE(writeSeparatorPrefs(session.separators), PrefsWrite::Written);
        for (const QString &made : {above, folder}) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(made).constData(), &st), 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
        }
        QCOMPARE(PrefsHome::fileBytes(), QByteArray::fromHex("012e012700"));
    }

    // Where no folder can be made (a file stands in its place), nothing is written.
    void writesNothingWhereNoFolderCanBeMade()
    {
        QVERIFY(QDir(preferencesFolder()).removeRecursively());
        {
            QFile blocker(preferencesFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        auto removeBlocker = qScopeGuard([] { QFile::remove(preferencesFolder()); });
        session.separators.dec = ".";
        session.separators.group = ",";
        session.separators.groupDec = ",";

        QCOMPARE(writeSeparatorPrefs(session.separators), PrefsWrite::NoFolder);
        QVERIFY(QFileInfo(preferencesFolder()).isFile());
        QCOMPARE(QFileInfo(preferencesFolder()).size(), 0);
        QCOMPARE(session.separators.group, QStringLiteral(","));
    }

    // A write that fails once the new content has started to go out (part of it written,
    // or all of it but the flush refused, as on a full disk) keeps the old file as it
    // was and leaves no stray files.
    void failedWriteKeepsWhatWasThere_data()
    {
        QTest::addColumn<int>("bytesWritten");
        QTest::newRow("nothing written") << 0;
        QTest::newRow("part written") << 3;
        QTest::newRow("all written, flush refused") << 6;
    }

    void failedWriteKeepsWhatWasThere()
    {
        QFETCH(int, bytesWritten);
        const QByteArray old = QByteArray::fromHex("012e0127012700");
        putFile(old);
        int calls = 0;
        setPrefsWriter([&](QFileDevice &file, const QByteArray &data) {
            ++calls;
            file.write(data.left(bytesWritten));
            file.flush();
            return false;
        });
        session.separators.dec = ".";
        session.separators.group = ",";
        session.separators.groupDec = ",";

        const PrefsWrite result = writeSeparatorPrefs(session.separators);
        setPrefsWriter({});
        QCOMPARE(calls, 1);
        QCOMPARE(result, PrefsWrite::Failed);
        QCOMPARE(PrefsHome::fileBytes(), old);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("TallimoPref0")});
    }

    // Nothing is written through what stands in the file's place if it is no regular
    // file: the pipe, link or folder stays, and the write is a failure.
    void writesOnlyARegularFile_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
    }

    void writesOnlyARegularFile()
    {
        QFETCH(QString, inPlace);
        const QByteArray path = QFile::encodeName(separatorPrefsPath());
        if (inPlace == "folder")
            QVERIFY(QDir().mkpath(separatorPrefsPath() + "/inside"));
        else if (inPlace == "pipe")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), separatorPrefsPath()));
        session.separators.dec = ".";
        session.separators.group = ",";
        session.separators.groupDec = ",";

        QCOMPARE(writeSeparatorPrefs(session.separators), PrefsWrite::Failed);
        const QFileInfo info(separatorPrefsPath());
        QCOMPARE(info.isDir(), inPlace == "folder");
        QCOMPARE(info.isSymLink(), inPlace == "device");
        struct stat st {};
        QCOMPARE(::lstat(path.constData(), &st), 0);
        QCOMPARE(S_ISFIFO(st.st_mode), inPlace == "pipe");
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("TallimoPref0")});
    }

    // The real thing: a preferences folder on a file system with no room left. Needs the
    // power to mount a small tmpfs; skipped without it.
    void fullDiskKeepsWhatWasThere()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        const QString folder = preferencesFolder();
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder}) != 0)
            QSKIP("this machine does not let the test mount a file system");
        auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {folder}); });

        const QByteArray old = QByteArray::fromHex("012e0127012700");
        putFile(old);
        // Fill every block that is left.
        {
            QFile filler(folder + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        session.separators.dec = ".";
        session.separators.group = ",";
        session.separators.groupDec = ",";

        QCOMPARE(writeSeparatorPrefs(session.separators), PrefsWrite::Failed);
        QCOMPARE(PrefsHome::fileBytes(), old);
        QStringList entries = folderEntries();
        entries.removeAll(QStringLiteral("filler"));
        QCOMPARE(entries, QStringList{QStringLiteral("TallimoPref0")});
    }

    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say: the file goes under
    // ~/.config, never under the folder the program was started from. An absolute one is
    // used as it stands.
    void relativeConfigHomeIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("folderUnderHome");  // empty: the absolute configHome itself
        QTest::newRow("a name") << QByteArray("config") << ".config";
        QTest::newRow("dot first") << QByteArray("./config") << ".config";
        QTest::newRow("up a folder") << QByteArray("../config") << ".config";
        QTest::newRow("absolute") << QByteArray() << "";
    }

    void relativeConfigHomeIsIgnored()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, folderUnderHome);
        QTemporaryDir newHome;
        QTemporaryDir elsewhere;  // the program starts in its subfolder "start"
        QVERIFY(newHome.isValid() && elsewhere.isValid());
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("start")));
        if (configHome.isEmpty())
            configHome = QFile::encodeName(newHome.path() + QStringLiteral("/elsewhere/conf"));

        const QString startedIn = QDir::currentPath();
        const bool hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        auto restore = qScopeGuard([&] {
            QDir::setCurrent(startedIn);
            qputenv("HOME", QFile::encodeName(home.home.path()));
            if (hadConfigHome)
                qputenv("XDG_CONFIG_HOME", oldConfigHome);
            else
                qunsetenv("XDG_CONFIG_HOME");
            QStandardPaths::setTestModeEnabled(true);
        });
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", QFile::encodeName(newHome.path()));
        qputenv("XDG_CONFIG_HOME", configHome);
        QVERIFY(QDir::setCurrent(elsewhere.path() + QStringLiteral("/start")));

        const QString folder = folderUnderHome.isEmpty() ? QFile::decodeName(configHome)
                                                         : newHome.path() + QLatin1Char('/') + folderUnderHome;
        QCOMPARE(preferencesFolder(), folder);
        QCOMPARE(separatorPrefsPath(), folder + QStringLiteral("/TallimoPref0"));

        session.separators.dec = ".";
        session.separators.group = "'";
        session.separators.groupDec = "";
        QCOMPARE(writeSeparatorPrefs(session.separators), PrefsWrite::Written);
        QFile written(folder + QStringLiteral("/TallimoPref0"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray::fromHex("012e012700"));
        // Nothing was made where the program started, nor beside it.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("start")});
        QVERIFY(QDir(elsewhere.path() + QStringLiteral("/start")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

        currentSession() = Session{};
        QVERIFY(readSeparatorPrefs(session.separators));
        QCOMPARE(session.separators.group, QStringLiteral("'"));
    }

    void allowedGroupSeparators_data()
    {
        QTest::addColumn<QString>("sep");
        QTest::addColumn<bool>("allowed");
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
        QTest::newRow("narrow no-break space") << QString(QChar(0x202F)) << true;
        // They would break or reorder the lines that grouped numbers stand in.
        QTest::newRow("tab") << "\t" << false;
        QTest::newRow("line feed") << "\n" << false;
        QTest::newRow("carriage return") << "\r" << false;
        QTest::newRow("next line") << QString(QChar(0x0085)) << false;
        QTest::newRow("line separator") << QString(QChar(0x2028)) << false;
        QTest::newRow("paragraph separator") << QString(QChar(0x2029)) << false;
        QTest::newRow("right-to-left mark") << QString(QChar(0x200F)) << false;
        QTest::newRow("right-to-left override") << QString(QChar(0x202E)) << false;
        QTest::newRow("first strong isolate") << QString(QChar(0x2068)) << false;
        // Written right to left: between digits they reverse the groups.
        for (const char16_t c : {0x05BE, 0x05C0, 0x05C3, 0x05F3, 0x05F4, 0x061B, 0x061F, 0x06D4})
            QTest::addRow("right to left U+%04X", unsigned(c)) << QString(QChar(c)) << false;
        // The Arabic thousands separator and comma take the digits' direction.
        QTest::newRow("arabic thousands separator") << QString(QChar(0x066C)) << true;
        QTest::newRow("arabic comma") << QString(QChar(0x060C)) << true;
        // A combining mark would join the digit before it.
        QTest::newRow("combining acute") << QString(QChar(0x0301)) << false;
        QTest::newRow("combining enclosing circle") << QString(QChar(0x20DD)) << false;
        for (const char16_t c : signsAndDecimalPoints)
            QTest::addRow("sign or decimal point U+%04X", unsigned(c)) << QString(QChar(c)) << false;
        // Grouping marks of the desktops, which look like none of those.
        QTest::newRow("right single quotation mark") << QString(QChar(0x2019)) << true;
        QTest::newRow("full-width comma") << QString(QChar(0xFF0C)) << true;
    }

    void allowedGroupSeparators()
    {
        QFETCH(QString, sep);
        QFETCH(bool, allowed);
        QCOMPARE(isAllowedGroupSeparator(sep), allowed);
    }
};

QTEST_APPLESS_MAIN(TestPrefFile)
#include "tst_preffile.moc"
